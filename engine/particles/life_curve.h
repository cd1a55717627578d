#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <glm/vec4.hpp>

namespace eng {

// A value over a particle's normalised age (0 at birth, 1 at death), linear between
// keys and flat beyond the first and last. Without keys it reads one, so an unset
// curve leaves the start value as it is.
template <class T>
class LifeCurve {
public:
    struct Key {
        float time;
        T value;
    };

    LifeCurve() = default;
    LifeCurve(std::initializer_list<Key> keys) : keys_(keys) {
        std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    bool Empty() const { return keys_.empty(); }
    const std::vector<Key>& Keys() const { return keys_; }

    T Evaluate(float t) const {
        if (keys_.empty()) return T(1.0f);
        if (t <= keys_.front().time) return keys_.front().value;
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            const Key& next = keys_[i];
            if (t > next.time) continue;
            const Key& previous = keys_[i - 1];
            const float span = next.time - previous.time;
            const float f = span > 0.0f ? (t - previous.time) / span : 1.0f;
            return previous.value + (next.value - previous.value) * f;
        }
        return keys_.back().value;
    }

private:
    std::vector<Key> keys_;
};

using ParticleCurve = LifeCurve<float>;
using ParticleGradient = LifeCurve<glm::vec4>;

}  // namespace eng
