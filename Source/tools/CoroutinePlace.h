#pragma once

// The keys under which routines started through the shared routine host are filed, so that all
// routines of one place can be stopped together.
enum class CoroutinePlace {
    Undefined = 0,
};
