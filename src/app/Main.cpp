/*
 * Passes the arguments to ProcessorCheckEntry and returns its result as exit code.
 */
#include "app/ProcessorCheckEntry.h"

int main(int argc, char** argv)
{
    return ProcessorCheckEntry(argc, argv);
}
