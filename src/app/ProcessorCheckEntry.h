#pragma once

#include <string_view>

class Prompt;

// The process entry: nothing of the program runs before the processor has passed its check. On a
// processor below the x86-64-v3 level (or when CREATURES_CPUCHECK_FORCE_FAIL is "1") the user is
// told, with a message box when a display is available and on standard error otherwise, and the
// exit code is 1.
int ProcessorCheckEntry(int argc, char** argv);

// The message box of the failure and what follows the answer; the exit code 1. The box offers the
// download page only when there is one (empty for none).
int AskAboutUnsuitableProcessor(Prompt& prompt, std::string_view downloadPage);
