/*
 * Converts sample buffers to and from WAV files with one fixed 44-byte header followed directly by
 * interleaved 16-bit samples. Write builds the whole file in memory before opening the target;
 * Read loads the whole file and checks the header before building a buffer. Both use the same byte
 * offsets, so a change to the header layout must be made in both.
 */
#include "tools/soundgen/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace dye::soundgen {
namespace {

constexpr int kBitsPerSample = 16;
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::size_t kHeaderBytes = 44;

void PutU16(std::vector<char>& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

// Lowest byte first, as WAV requires, whatever the byte order of the machine.
void PutU32(std::vector<char>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::uint32_t GetU32(const std::vector<char>& in, std::size_t at) {
    std::uint32_t value = 0;
    // Starts at the highest byte and shifts it up; going through unsigned char stops bytes above
    // 127 from spreading their sign over the rest.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(in[at + i]);
    return value;
}

std::uint16_t GetU16(const std::vector<char>& in, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) | (static_cast<unsigned char>(in[at + 1]) << 8));
}

// Reads four bytes unchecked, so the caller must have tested the size first.
bool HasTag(const std::vector<char>& in, std::size_t at, const char* tag) { return std::memcmp(&in[at], tag, 4) == 0; }

}  // namespace

bool WavFile::Write(const std::filesystem::path& path, const SampleBuffer& buffer, std::string& error) {
    const auto channels = static_cast<std::uint16_t>(buffer.Channels());
    const auto rate = static_cast<std::uint32_t>(buffer.SampleRate());
    const auto dataBytes = static_cast<std::uint32_t>(buffer.Samples().size() * sizeof(std::int16_t));
    std::vector<char> bytes;
    bytes.reserve(kHeaderBytes + dataBytes);
    PutTag(bytes, "RIFF");
    // This size leaves out the tag and the size field itself: 100 mono samples make 200 data bytes
    // and 236 here.
    PutU32(bytes, static_cast<std::uint32_t>(kHeaderBytes - 8) + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, kPcmFormat);
    PutU16(bytes, channels);
    PutU32(bytes, rate);
    PutU32(bytes, rate * channels * (kBitsPerSample / 8));
    PutU16(bytes, static_cast<std::uint16_t>(channels * (kBitsPerSample / 8)));
    PutU16(bytes, kBitsPerSample);
    PutTag(bytes, "data");
    PutU32(bytes, dataBytes);
    for (float sample : buffer.Samples()) {
        // Full scale maps to 32767 on both sides, so -1 becomes -32767 and the result fits 16
        // bits; 0.5 gives 16384.
        const long quantised = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        PutU16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(quantised)));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Flushing here brings a late failure, such as a full disk, out while it can still be
    // reported.
    if (!file || !file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
        error = "cannot write '" + path.string() + "'";
        return false;
    }
    return true;
}

std::optional<SampleBuffer> WavFile::Read(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read '" + path.string() + "'";
        return std::nullopt;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The size test comes first, so the tag tests stay in range. Requiring "data" at byte 36 turns
    // down files with extra chunks before the samples.
    if (bytes.size() < kHeaderBytes || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE") ||
        !HasTag(bytes, 12, "fmt ") || !HasTag(bytes, 36, "data")) {
        error = "'" + path.string() + "' is not a plain WAV file";
        return std::nullopt;
    }
    const std::uint16_t channels = GetU16(bytes, 22);
    const std::uint32_t rate = GetU32(bytes, 24);
    const std::uint32_t dataBytes = GetU32(bytes, 40);
    // Zero channels must be ruled out before the remainder is taken. The data must fill the file
    // exactly and hold whole frames: stereo needs a multiple of 4 bytes.
    if (GetU16(bytes, 20) != kPcmFormat || GetU16(bytes, 34) != kBitsPerSample || channels == 0 || rate == 0 ||
        dataBytes != bytes.size() - kHeaderBytes || dataBytes % (2u * channels) != 0) {
        error = "'" + path.string() + "' is not 16-bit PCM of the length its header gives";
        return std::nullopt;
    }
    SampleBuffer buffer(channels, dataBytes / (2u * channels), static_cast<int>(rate));
    for (std::size_t i = 0; i < dataBytes / 2; ++i) {
        // The signed cast restores negative samples: 0x8001 becomes -32767, then -1.0.
        const auto value = static_cast<std::int16_t>(GetU16(bytes, kHeaderBytes + 2 * i));
        // Channels alternate within a frame: in stereo, sample 5 lands in frame 2, channel 1.
        buffer.Set(i / channels, static_cast<int>(i % channels), static_cast<float>(value) / 32767.0f);
    }
    return buffer;
}

}  // namespace dye::soundgen
