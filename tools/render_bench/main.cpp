// render_bench: draws the measuring load off screen and prints the median frame time; with --out it also writes
// the last frame to a picture. Usage: render_bench [--frames N] [--out PICTURE.png] [--shadows auto|off|one|four]
// [--cache auto|on|off] [--aa auto|none|fxaa] [--resolution TEXELS]
#include <CLI/CLI.hpp>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "bench_scene.h"
#include "engine/platform/window.h"

// Parses the options, opens an offscreen window, times the frames and prints one report. Returns 1
// when the window cannot be opened or the picture cannot be saved.
int main(int argc, char** argv) {
    CLI::App app{"Measures the renderer on a fixed load"};
    int frames = 30, resolution = 2048;
    std::string out, shadows = "auto", cache = "auto", antiAliasing = "auto";
    app.add_option("--frames", frames, "frames to time");
    app.add_option("--out", out, "PNG of the last frame");
    app.add_option("--shadows", shadows)->check(CLI::IsMember({"auto", "off", "one", "four"}));
    app.add_option("--cache", cache)->check(CLI::IsMember({"auto", "on", "off"}));
    app.add_option("--aa", antiAliasing)->check(CLI::IsMember({"auto", "none", "fxaa"}));
    app.add_option("--resolution", resolution, "shadow map texels per side");
    // Returns from main on a bad option or --help, before a window is opened.
    CLI11_PARSE(app, argc, argv);

    WindowSettings windowSettings;
    windowSettings.presentation = Presentation::Offscreen;
    windowSettings.offscreenSize = {540, 960};
    std::string error;
    auto window = Window::Open(windowSettings, error);
    if (!window) {
        fmt::print(stderr, "{}\n", error);
        return 1;
    }
    // Declared after the window and before the scene, so destruction runs scene, renderer, window.
    Renderer renderer(true);
    renderer.SetScreen(window->DrawableSize(), window->GameViewport());
    BenchScene scene(renderer);

    RenderSettings settings;
    settings.shadows.resolution = resolution;
    // IsMember has already rejected other words, so the last branch stands for "auto"; the two
    // choices below work the same way.
    settings.shadows.quality = shadows == "off"    ? ShadowQuality::Off
                               : shadows == "one"  ? ShadowQuality::OneTap
                               : shadows == "four" ? ShadowQuality::FourTaps
                                                   : ShadowQuality::Auto;
    settings.shadows.caching = cache == "on"    ? ShadowCaching::Cached
                               : cache == "off" ? ShadowCaching::Live
                                                : ShadowCaching::Auto;
    settings.antiAliasing = antiAliasing == "none"   ? AntiAliasing::None
                            : antiAliasing == "fxaa" ? AntiAliasing::Fxaa
                                                     : AntiAliasing::Auto;

    std::vector<double> times;
    // Frames -3 to -1 are drawn but not timed, which keeps first-use costs out of the figures.
    // With --frames 0 they still run and `times` stays empty.
    for (int frame = -3; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        // Time comes from the frame number, not the clock, so every run draws the same motion;
        // frame 29 is at about 0.97 s.
        scene.Submit(renderer, frame * (1.0f / 30), settings);
        renderer.EndFrame();
        // Comes before the clock is read, so its cost is part of the sample.
        renderer.Finish();
        if (frame >= 0)
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Sorting puts the fastest at index 0 and the median at size / 2; with 30 samples that is
    // index 15, the upper of the middle two.
    std::sort(times.begin(), times.end());
    // These counts describe the last frame alone, while the times span all timed frames.
    const FrameStats& stats = renderer.LastFrameStats();
    fmt::print(
        "{}\nmedian {:.1f} ms, fastest {:.1f} ms over {} frames; {} draws, {} shadow draws, {} triangles submitted, "
        "{} culled; scene {} triangles\n",
        window->DriverDescription(), times.empty() ? 0 : times[times.size() / 2], times.empty() ? 0 : times[0],
        times.size(), stats.drawCalls, stats.shadowDraws, stats.triangles, stats.culled, scene.Triangles());
    // Runs after the report, so the figures are printed even if saving fails.
    if (!out.empty() && !SavePng(renderer.ReadPixels(), out)) return 1;
    return 0;
}
