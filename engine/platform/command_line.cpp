/*
 * Walks argv once from left to right and turns it into a RunOptions, or into the first error met.
 * ArgumentReader hands out option names and values, a chain of comparisons picks the option, and
 * for options with a value a lambda parses it, checks it and stores it. Rules that involve several
 * options wait until the loop has ended, so the order of the arguments does not matter to them. An
 * option given twice keeps the later value.
 */
#include "engine/platform/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace eng {
namespace {

// A cursor over argv that serves option names and their values alike. The views it returns point
// into argv without copying, so argv must outlive them.
class ArgumentReader {
public:
    ArgumentReader(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}

    bool Done() const { return index_ >= argc_; }
    // Has no bounds check of its own: call it only after Done() has returned false.
    std::string_view Next() { return argv_[index_++]; }

    // Takes the next argument whatever it looks like: in "--script --headless" the second word
    // becomes the script's path and headless stays off. Empty when argv has run out.
    std::optional<std::string_view> Value() {
        if (index_ >= argc_) return std::nullopt;
        return std::string_view(argv_[index_++]);
    }

private:
    int argc_;
    const char* const* argv_;
    // Starts past argv[0], the program's name; an argc of 0 therefore counts as done too.
    int index_ = 1;
};

// Accepts the text only when the number fills it entirely. "12a" stops early at 'a', while "",
// "+5" and " 5" do not parse at all, and a value too large for Integer reports an error instead of
// wrapping.
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// strtof needs a terminated string, which a view does not promise, hence the copy. It also reads
// "inf" and "nan" as numbers, so the finite test is what turns those away; "0.5s" fails because
// the end pointer stops at the 's'.
std::optional<float> ParsePositiveFloat(std::string_view text) {
    const std::string copy(text);
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(value) || value <= 0.0f) return std::nullopt;
    return value;
}

// Phones and tablets from the smallest in use to beyond the largest; every side within what a GLES 3
// render target must support.
constexpr int kMinScreenSide = 240;
constexpr int kMaxScreenSide = 4096;

// Splits at the first 'x': "1080x1920" gives 1080 and 1920. With "1080x1920x2" the second part is
// "1920x2", which ParseInteger refuses, and a missing side is an empty part, refused likewise.
std::optional<glm::ivec2> ParseScreen(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseInteger<int>(text.substr(0, x));
    const auto height = ParseInteger<int>(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    const auto fits = [](int side) { return side >= kMinScreenSide && side <= kMaxScreenSide; };
    if (!fits(*width) || !fits(*height)) return std::nullopt;
    return glm::ivec2(*width, *height);
}

// For "--frames 0" this reads: --frames: expected a positive whole number, got '0'.
CommandLineError Fault(std::string_view option, std::string_view expected, std::string_view got) {
    return {std::string(option) + ": expected " + std::string(expected) + ", got '" + std::string(got) + "'"};
}

// A headless run has no window to close, so something must end it; and it defaults to a fixed step,
// since without a display nothing paces it to real time.
std::variant<RunOptions, CommandLineError> FinishHeadless(RunOptions& options) {
    if (!options.headless) return options;
    // --help counts as an ending as well, so that "--headless --help" does not fail for want of a
    // frame count.
    if (!options.frames && !options.script && !options.autoplay && !options.tiePatternsDir && !options.revealGalleryDir &&
        !options.help) {
        return CommandLineError{"--headless: needs --frames N, --script FILE or --autoplay, since a run without a "
                                "window has nothing else that ends it"};
    }
    // Zero can only mean that --fixed-dt was not given, since the parser refuses 0 as a value; an
    // exact comparison is therefore enough, and an explicit step is kept.
    if (options.fixedDeltaTime == 0.0f) options.fixedDeltaTime = 1.0f / 60.0f;
    return options;
}

}  // namespace

// The adjacent literals join into one static string, which the caller must not free. It does not
// end in a newline.
const char* CommandLineUsage() {
    return "usage: dyeworks [--data-dir DIR] [--headless] [--frames N] [--fixed-dt S] [--seed N]\n"
           "                [--script FILE] [--trace FILE] [--level N]\n"
           "                [--ads ready|none|random] [--consent form|none]\n"
           "                [--quality low|high] [--autoplay]\n"
           "                [--screenshot FILE] [--screenshot-every N --screenshot-dir DIR]\n"
           "                [--screen WIDTHxHEIGHT] [--safe-area TOP[,BOTTOM]]\n"
           "                [--tie-patterns DIR] [--customers DIR] [--icons DIR] [--reveal-gallery DIR]\n"
           "                [--frame-stats FILE] [--assets-dir DIR] [--selfie-dir DIR] [--dev-menu]";
}

std::variant<RunOptions, CommandLineError> ParseCommandLine(int argc, const char* const* argv) {
    RunOptions options;
    ArgumentReader reader(argc, argv);
    while (!reader.Done()) {
        const std::string_view option = reader.Next();
        // Calling this consumes an argument, so a branch must ask for its value just once.
        auto needValue = [&](std::string_view what) -> std::variant<std::string_view, CommandLineError> {
            if (auto value = reader.Value()) return *value;
            return CommandLineError{std::string(option) + ": missing " + std::string(what)};
        };
        // Joins the two ways a value can fail: it is absent, or `apply` refuses it. `apply` runs
        // only when there is a value, and returns nullopt once it has stored the result.
        auto takeValue = [&](std::string_view what, auto apply) -> std::optional<CommandLineError> {
            auto value = needValue(what);
            if (auto* error = std::get_if<CommandLineError>(&value)) return *error;
            return apply(std::get<std::string_view>(value));
        };
        // Fresh for each argument; the check at the end of the loop body returns on the first one
        // set, so later arguments are not looked at, and an earlier --help does not hide the
        // error.
        std::optional<CommandLineError> error;
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--autoplay") {
            options.autoplay = true;
        } else if (option == "--dev-menu") {
            options.devMenu = true;
        } else if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--data-dir") {
            error = takeValue("directory", [&](std::string_view v) -> std::optional<CommandLineError> {
                if (v.empty()) return Fault(option, "a directory", v);
                options.dataDir = std::filesystem::path(v);
                return std::nullopt;
            });
        } else if (option == "--frames") {
            error = takeValue("frame count", [&](std::string_view v) -> std::optional<CommandLineError> {
                auto frames = ParseInteger<long>(v);
                if (!frames || *frames <= 0) return Fault(option, "a positive whole number", v);
                options.frames = *frames;
                return std::nullopt;
            });
        } else if (option == "--fixed-dt") {
            error = takeValue("seconds", [&](std::string_view v) -> std::optional<CommandLineError> {
                auto dt = ParsePositiveFloat(v);
                // 1 itself is accepted; 0 has already been refused by ParsePositiveFloat.
                if (!dt || *dt > 1.0f) return Fault(option, "seconds between 0 and 1", v);
                options.fixedDeltaTime = *dt;
                return std::nullopt;
            });
        } else if (option == "--seed") {
            error = takeValue("seed", [&](std::string_view v) -> std::optional<CommandLineError> {
                // Parsing as unsigned makes "-1" an error rather than a huge seed.
                auto seed = ParseInteger<std::uint64_t>(v);
                if (!seed) return Fault(option, "a non-negative whole number", v);
                options.seed = *seed;
                return std::nullopt;
            });
        } else if (option == "--level") {
            error = takeValue("level index", [&](std::string_view v) -> std::optional<CommandLineError> {
                auto level = ParseInteger<int>(v);
                if (!level || *level < 0) return Fault(option, "a level index from 0", v);
                options.level = *level;
                return std::nullopt;
            });
        } else if (option == "--script" || option == "--trace" || option == "--screenshot" ||
                   option == "--screenshot-dir" || option == "--tie-patterns" || option == "--customers" ||
                   option == "--icons" || option == "--reveal-gallery" || option == "--frame-stats" ||
                   option == "--selfie-dir") {
            error = takeValue("file", [&](std::string_view v) -> std::optional<CommandLineError> {
                if (v.empty()) return Fault(option, "a file", v);
                const std::filesystem::path path(v);
                // These tests must name the same options as the condition above: one named only
                // there would swallow its value and store nothing.
                if (option == "--script") options.script = path;
                if (option == "--trace") options.trace = path;
                if (option == "--screenshot") options.screenshot = path;
                if (option == "--screenshot-dir") options.screenshotDir = path;
                if (option == "--tie-patterns") options.tiePatternsDir = path;
                if (option == "--frame-stats") options.frameStats = path;
                if (option == "--customers") options.customersDir = path;
                if (option == "--icons") options.iconsDir = path;
                if (option == "--reveal-gallery") options.revealGalleryDir = path;
                if (option == "--selfie-dir") options.selfieDir = path;
                return std::nullopt;
            });
        } else if (option == "--assets-dir") {
            error = takeValue("directory", [&](std::string_view v) -> std::optional<CommandLineError> {
                if (v.empty()) return Fault(option, "a directory", v);
                options.assetsDir = std::filesystem::path(v);
                return std::nullopt;
            });
        } else if (option == "--screenshot-every") {
            error = takeValue("frame count", [&](std::string_view v) -> std::optional<CommandLineError> {
                auto every = ParseInteger<long>(v);
                // Zero is refused because in RunOptions it stands for no periodic screenshots,
                // which the check after the loop relies on.
                if (!every || *every <= 0) return Fault(option, "a positive whole number", v);
                options.screenshotEvery = *every;
                return std::nullopt;
            });
        } else if (option == "--ads") {
            error = takeValue("fill", [&](std::string_view v) -> std::optional<CommandLineError> {
                if (v != "ready" && v != "none" && v != "random") return Fault(option, "ready, none or random", v);
                options.ads = std::string(v);
                return std::nullopt;
            });
        } else if (option == "--consent") {
            error = takeValue("consent mode", [&](std::string_view v) -> std::optional<CommandLineError> {
                if (v != "form" && v != "none") return Fault(option, "form or none", v);
                options.consent = std::string(v);
                return std::nullopt;
            });
        } else if (option == "--quality") {
            error = takeValue("tier", [&](std::string_view v) -> std::optional<CommandLineError> {
                if (v != "low" && v != "high") return Fault(option, "low or high", v);
                options.quality = std::string(v);
                return std::nullopt;
            });
        } else if (option == "--screen") {
            error = takeValue("size", [&](std::string_view v) -> std::optional<CommandLineError> {
                // On failure this clears any earlier size, which does no harm because the error
                // ends the parse.
                options.screen = ParseScreen(v);
                if (!options.screen) {
                    return Fault(option, "WIDTHxHEIGHT in pixels, each from " + std::to_string(kMinScreenSide) +
                                             " to " + std::to_string(kMaxScreenSide),
                                 v);
                }
                return std::nullopt;
            });
        } else if (option == "--safe-area") {
            error = takeValue("top inset", [&](std::string_view v) -> std::optional<CommandLineError> {
                // Without a comma, substr(0, npos) is the whole text: "96" gives top 96 and bottom
                // 0, and "96,48" gives 96 and 48. "96," is an error, since the part after the
                // comma is empty.
                const std::size_t comma = v.find(',');
                auto top = ParseInteger<int>(v.substr(0, comma));
                auto bottom =
                    comma == std::string_view::npos ? std::optional<int>(0) : ParseInteger<int>(v.substr(comma + 1));
                if (!top || !bottom || *top < 0 || *bottom < 0) {
                    return Fault(option, "TOP or TOP,BOTTOM insets in pixels", v);
                }
                options.safeAreaTopInset = *top;
                options.safeAreaBottomInset = *bottom;
                return std::nullopt;
            });
        } else {
            error = CommandLineError{"unknown argument '" + std::string(option) + "'"};
        }
        if (error) return *error;
    }
    // Tested here so that --screenshot-dir may come before or after --screenshot-every. A
    // directory without an interval is accepted.
    if (options.screenshotEvery > 0 && !options.screenshotDir) {
        return CommandLineError{"--screenshot-every: needs --screenshot-dir"};
    }
    return FinishHeadless(options);
}

}  // namespace eng
