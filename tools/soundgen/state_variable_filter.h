#pragma once

namespace dye::soundgen {

// Two-pole state-variable filter in trapezoidal form: stays stable and smooth while its cutoff
// is swept every sample, which the swishes and squelches rely on.
class StateVariableFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    explicit StateVariableFilter(int sampleRate) : sampleRate_(sampleRate) {}

    // q = 0.707 is flat; higher rings at the cutoff.
    void Set(double cutoffHz, double q);
    Output Process(float input);

private:
    int sampleRate_;
    double a1_ = 0.0;
    double a2_ = 0.0;
    double a3_ = 0.0;
    double k_ = 1.414;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

}  // namespace dye::soundgen
