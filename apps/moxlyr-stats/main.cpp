#include "StatsCommand.h"

#include <unistd.h>

#include <iostream>

int main(int argc, char** argv)
{
    // Standard input may be a long CSV stream; it is read through its
    // buffer, which the C streams need not share.
    std::ios::sync_with_stdio(false);
    return moxlyr::stats::Run(argc, argv, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
