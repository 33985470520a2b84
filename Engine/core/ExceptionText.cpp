/*
 * Rethrows the stored exception so that the catch clauses can sort it by type; a null pointer
 * skips the throw.
 */
#include "Engine/core/ExceptionText.h"

namespace engine {

std::string ExceptionText(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
    return "no exception";
}

}  // namespace engine
