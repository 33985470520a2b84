#include <cstdio>

int main()
{
    std::puts("The game has no scenes yet.");
    return 0;
}
