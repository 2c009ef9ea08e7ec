#include "StatsCommand.h"

#include <iostream>

int main(int argc, char** argv)
{
    return moxlyr::stats::Run(argc, argv, std::cout, std::cerr);
}
