#pragma once

#include <cstddef>
#include <vector>

namespace dye::soundgen {

// A small room: parallel damped combs into series all-passes, slightly different per side so
// that a mono send comes back wide.
class Reverb {
public:
    // roomSize 0..1 sets the tail length, damping 0..1 how quickly the highs die.
    Reverb(int sampleRate, float roomSize, float damping);

    void Process(float input, float& left, float& right);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t position = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t position = 0;
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
    };

    float ProcessSide(Side& side, float input);

    float feedback_;
    float damping_;
    Side left_;
    Side right_;
};

}  // namespace dye::soundgen
