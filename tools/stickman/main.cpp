#include "stickman.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

/// Makes the stickman models of assets/models: the hero (also drawn for the mobs), the boss and the big
/// boss, each with a detailed and a low mesh and every clip. With --preview it draws the clips as strips
/// of frames, read back from the written files; with --shots the game's renderer draws them.
int main(int argc, char** argv)
{
    CLI::App app("Generates the stickman models and their clips.");
    std::string out = "assets/models";
    std::string preview;
    int frames = 8;
    app.add_option("--out", out, "folder of the model files");
    app.add_option("--preview", preview, "folder for PNG strips of every clip");
    std::string shots;
    std::string assets = "assets";
    app.add_option("--shots", shots, "folder for the same strips drawn by the game's renderer");
    app.add_option("--assets", assets, "the assets folder, for --shots");
    app.add_option("--frames", frames, "frames in each strip")->check(CLI::Range(2, 32));
    CLI11_PARSE(app, argc, argv);

    try {
        for (const Stickman::Build& build : {Stickman::Hero(), Stickman::Boss(), Stickman::BigBoss()}) {
            const std::vector<Engine::ModelMesh> meshes = {
                Stickman::MakeMesh(build, {"Detailed", 0.024f}), Stickman::MakeMesh(build, {"Low", 0.075f}),
                Stickman::MakeMesh(build, {"Crowd", 0.13f}), Stickman::MakeMesh(build, {"Far", 0.2f})};
            const std::string path = out + "/stickman_" + build.name + ".glb";
            Stickman::WriteModel(path, build, meshes, Stickman::MakeClips(build));
            fmt::print("{}: {}, {}, {} and {} triangles\n", path, meshes[0].indices.size() / 3,
                       meshes[1].indices.size() / 3, meshes[2].indices.size() / 3,
                       meshes[3].indices.size() / 3);
            if (!preview.empty())
                Stickman::WritePreviews(path, preview, frames);
        }
        if (!shots.empty())
            Stickman::WriteShots(assets, shots, frames);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
