// The save inspector: prints a save file as JSON, or reads and writes it back in the game's form.
//
//     savetool dump FILE
//     savetool roundtrip FILE OUT

#include <iostream>

#include <spdlog/spdlog.h>

#include "apps/savetool/SaveTool.h"

int main(int argc, char** argv)
{
    // Mended values are summed up on the error stream; the log line of each is not needed here.
    spdlog::set_level(spdlog::level::err);
    return SaveTool::Run(argc, argv, std::cout, std::cerr);
}
