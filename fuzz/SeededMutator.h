// A small deterministic mutator for driving fuzz targets from a test: it
// edits a seed text by inserting, deleting, replacing, splicing and
// repeating characters, drawing often from a set of characters the target
// treats specially. Same seed, same stream of inputs.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace moxlyr::fuzz {

class SeededMutator {
public:
    SeededMutator(uint32_t seed, std::string interesting, std::vector<std::string> seeds)
        : FRng(seed), FInteresting(std::move(interesting)), FSeeds(std::move(seeds))
    {
    }

    uint8_t Byte() { return static_cast<uint8_t>(FRng()); }

    // One to four edits of a randomly chosen seed.
    std::string Next()
    {
        std::string s = FSeeds[Pick(FSeeds.size())];
        for (int steps = 1 + static_cast<int>(FRng() % 4); steps > 0; --steps) {
            switch (FRng() % 5) {
            case 0:
                s.insert(s.begin() + static_cast<long>(Pick(s.size() + 1)), AnyChar());
                break;
            case 1:
                if (!s.empty())
                    s.erase(Pick(s.size()), 1);
                break;
            case 2:
                if (!s.empty())
                    s[Pick(s.size())] = AnyChar();
                break;
            case 3:
                s += FSeeds[Pick(FSeeds.size())].substr(0, Pick(12));
                break;
            default:
                if (!s.empty())
                    s.insert(Pick(s.size()), s.substr(Pick(s.size()), Pick(6)));
                break;
            }
        }
        return s;
    }

private:
    size_t Pick(size_t n) { return n == 0 ? 0 : size_t(FRng() % n); }
    char AnyChar()
    {
        return FRng() % 4 ? FInteresting[Pick(FInteresting.size())] : static_cast<char>(FRng());
    }

    std::mt19937 FRng;
    std::string FInteresting;
    std::vector<std::string> FSeeds;
};

}  // namespace moxlyr::fuzz
