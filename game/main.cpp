/*
 * Turns the command line into one run of the game and an exit code. The checks go from cheap to
 * costly: options, input script, assets and data folder come before the window, and the game scene
 * is built last. Modes that write pictures leave early, each as soon as what it needs exists,
 * while a normal run plugs script, gallery or bot into the app as input sources and enters the
 * frame loop. Faults end in Fail, which prints one line and gives the code to return.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/gfx/gfx_error.h"
#include "engine/gfx/graphics.h"
#include "engine/platform/app.h"
#include "engine/platform/command_line.h"
#include "engine/platform/input_script.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/autoplay/reveal_gallery.h"
#include "game/content/level_content_error.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/models/customer_portraits.h"
#include "game/models/tie_patterns.h"
#include "game/scene/game_scene.h"
#include "game/workshop/fluid_quality.h"

namespace {

// Exit codes for scripts that start the game: 2 for a bad option or path, 1 for assets or output
// that fail, 3 for an unexpected exception.
constexpr int kUsageError = 2;
constexpr int kContentError = 1;
constexpr int kInternalError = 3;

// Returns the code it was given, so a caller can report and leave in a single return statement.
int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "dyeworks: %s\n", message.c_str());
    return code;
}

// A variable that is set but empty counts as unset. XDG_DATA_HOME=/data gives /data/dyeworks,
// otherwise HOME=/home/me gives /home/me/.local/share/dyeworks; with neither, the folder is
// relative to the working directory.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "dyeworks";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "dyeworks";
    }
    return "dyeworks-data";
}

// The assets travel with the executable: beside it in a build folder, under ../share/dyeworks once installed.
std::optional<std::filesystem::path> AssetsBesideExecutable() {
    std::error_code error;
    // On Linux this link names the running executable, so the search does not depend on the folder
    // the game was started from.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    const std::filesystem::path folder = executable.parent_path();
    // For an executable in /usr/bin this tries /usr/bin/assets, then /usr/share/dyeworks/assets.
    // The content folder inside is the proof, so an unrelated folder named assets is passed over.
    // With the error code given, a missing folder means false instead of an exception.
    for (const std::filesystem::path& candidate : {folder / "assets", folder.parent_path() / "share" / "dyeworks" / "assets"}) {
        if (std::filesystem::is_directory(candidate / "content", error)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = eng::ParseCommandLine(argc, argv);
    if (auto* error = std::get_if<eng::CommandLineError>(&parsed)) return Fail(kUsageError, error->message);
    eng::RunOptions options = std::get<eng::RunOptions>(parsed);
    if (options.help) {
        std::puts(eng::CommandLineUsage());
        return 0;
    }

    // Needs neither assets nor a window, so it is served before both are looked for.
    if (options.tiePatternsDir) {
        eng::Log::SetEcho(false);
        try {
            for (const std::filesystem::path& file : dye::WriteTiePatterns(*options.tiePatternsDir)) {
                std::printf("%s\n", file.c_str());
            }
        } catch (const std::exception& fault) {
            return Fail(kContentError, std::string("--tie-patterns: ") + fault.what());
        }
        return 0;
    }

    std::optional<eng::InputScript> script;
    if (options.script) {
        auto loaded = eng::InputScript::Load(*options.script);
        // A script that cannot be loaded is a usage error, found before any window opens.
        if (auto* error = std::get_if<std::string>(&loaded)) return Fail(kUsageError, "--script: " + *error);
        script = std::move(std::get<eng::InputScript>(loaded));
    }

    // A folder named by the user wins and is never replaced by the search. Failing to find one
    // gives code 1, naming a wrong one gives code 2.
    if (!options.assetsDir) options.assetsDir = AssetsBesideExecutable();
    if (!options.assetsDir) {
        return Fail(kContentError, "cannot find the game's assets in assets/ beside the executable or in "
                                   "../share/dyeworks/assets; name them with --assets-dir DIR");
    }
    if (std::error_code missing; !std::filesystem::is_directory(*options.assetsDir / "content", missing)) {
        return Fail(kUsageError, "--assets-dir: '" + options.assetsDir->string() + "' holds no content folder");
    }

    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    std::error_code error;
    // A folder that is already there is no error, so this holds for the first run and for later
    // ones.
    std::filesystem::create_directories(options.dataDir, error);
    if (error) return Fail(kUsageError, "--data-dir: cannot create '" + options.dataDir.string() + "': " + error.message());

    // The app outlives the scene, so GPU objects are released while the context is alive.
    eng::App app(options, options.screen.value_or(eng::App::kDefaultWindowSize));
    eng::Scene scene(options.seed);
    // Opened ahead of the window and the game scene, so a bad path ends the run before either
    // exists.
    if (options.trace && !scene.GetTrace().Open(*options.trace)) {
        return Fail(kUsageError, "--trace: cannot write '" + options.trace->string() + "'");
    }
    if (options.headless) eng::Log::SetEcho(false);
    // Before the game scene, so its objects see the real screen and safe area.
    if (!app.Open(scene)) return 1;

    // The portraits are drawn with the app's renderer, so this mode has to wait for the window but
    // not for the game scene.
    if (options.customersDir) {
        try {
            for (const std::filesystem::path& file :
                 dye::CustomerPortraits::Write(app.GetRenderer(), dye::GameSceneOptions().assetsDir / "shaders",
                                               *options.customersDir)) {
                std::printf("%s\n", file.c_str());
            }
        } catch (const std::exception& fault) {
            return Fail(kContentError, std::string("--customers: ") + fault.what());
        }
        return 0;
    }

    dye::GameSceneOptions sceneOptions;
    sceneOptions.dataDir = options.dataDir;
    sceneOptions.assetsDir = *options.assetsDir;
    sceneOptions.soundsDir = *options.assetsDir / "sounds";
    sceneOptions.silent = options.headless;
    sceneOptions.renderer = &app.GetRenderer();
    sceneOptions.startLevel = options.level;
    // The gallery plays each shirt straight through, with no ad between the paint and the wash.
    sceneOptions.adFill = options.revealGalleryDir ? eng::AdFill::None : *eng::ParseAdFill(options.ads);
    // Overrides a start level from the command line: the gallery always begins at level 0.
    if (options.revealGalleryDir) sceneOptions.startLevel = 0;
    sceneOptions.consentForm = options.consent == "form";
    sceneOptions.seed = options.seed;
    sceneOptions.selfieDir = options.selfieDir;
    sceneOptions.devMenu = options.devMenu;
    if (options.quality) sceneOptions.quality = dye::FluidQuality::Parse(*options.quality);
    // Declared after app and scene, so it is destroyed before them, and the scene and the context
    // are still there while it goes.
    std::unique_ptr<dye::GameScene> game;
    try {
        sceneOptions.graphics = std::make_shared<eng::Graphics>(sceneOptions.assetsDir / "shaders");
        game = std::make_unique<dye::GameScene>(scene, sceneOptions);
    } catch (const eng::GfxError& gfxError) {
        return Fail(kContentError, gfxError.what());
    } catch (const dye::LevelContentError& contentError) {
        return Fail(kContentError, contentError.what());
    } catch (const std::invalid_argument& argumentError) {
        // The first handler that fits wins, so this one must stand before the std::exception
        // handler, which would take it as an internal error with code 3 instead of 2.
        return Fail(kUsageError, argumentError.what());
    } catch (const std::exception& fault) {
        return Fail(kInternalError, std::string("could not build the game: ") + fault.what());
    }
    // The icons come from the built game, so this mode is served after the scene but before the
    // frame loop.
    if (options.iconsDir) {
        try {
            for (const std::filesystem::path& file : game->Icons().Write(*options.iconsDir)) std::printf("%s\n", file.c_str());
        } catch (const std::exception& fault) {
            return Fail(kContentError, std::string("--icons: ") + fault.what());
        }
        return 0;
    }
    // The sources and hooks hold references to locals of main. These must stay declared out here,
    // not inside the if blocks, because the frame loop calls them later.
    if (script) app.AddInputSource([&script](double time, eng::Input& input) { script->Feed(time, input); });
    std::optional<dye::RevealGallery> gallery;
    if (options.revealGalleryDir) {
        try {
            gallery.emplace(scene, *game, *options.revealGalleryDir, options.seed);
        } catch (const std::exception& fault) {
            return Fail(kUsageError, fault.what());
        }
        app.AddInputSource([&gallery](double time, eng::Input& input) { gallery->Feed(time, input); });
        app.AddCaptureHook([&gallery, &app] { gallery->Capture(*app.GetWindow()); });
    }
    std::optional<dye::AutoplayBot> bot;
    // The gallery feeds the input itself, so the bot stays out when both are asked for; two
    // players would disturb each other's moves.
    if (options.autoplay && !gallery) {
        bot.emplace(scene, game->Controller(), options.seed);
        app.AddInputSource([&bot](double time, eng::Input& input) { bot->Feed(time, input); });
    }
    // The phase is looked up whenever the label is asked for, so it follows the game; between
    // phases it reads "none".
    app.SetFrameLabel([&game]() -> std::string_view {
        const dye::LevelPhase* phase = game->Controller().GetCurrentPhase();
        return phase ? phase->PhaseName() : std::string_view("none");
    });
    // Anything the frame loop lets through ends the run on one line with a failing exit code, not an abort.
    try {
        const int code = app.Run(scene);
        if (!gallery) return code;
        // The written files are listed even when some shots failed, so a partial result can still
        // be used.
        for (const std::filesystem::path& file : gallery->Written()) std::printf("%s\n", file.c_str());
        for (const std::string& fault : gallery->Faults()) std::fprintf(stderr, "dyeworks: --reveal-gallery: %s\n", fault.c_str());
        // A failing code from the run comes first; the gallery's faults count only after a clean
        // run. Code 0 with one fault gives 1, code 3 with faults stays 3, and code 0 without
        // faults is 0.
        return code != 0 ? code : gallery->Faults().empty() ? 0 : kContentError;
    } catch (const std::exception& fault) {
        return Fail(kInternalError, std::string("stopped by an unexpected error: ") + fault.what());
    } catch (...) {
        return Fail(kInternalError, "stopped by an unexpected error of unknown type");
    }
}
