/// Makes every sound of the game into a folder, and fails rather than write a faulty one.
#include "Clip.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
try {
    using namespace mahjong::sound;
    if (argc != 3) {
        std::cerr << "usage: mahjong-bake-sound OUTPUT_FOLDER SOUND_FONT\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    std::vector<Clip> clips = MakeEffects();
    clips.push_back(MakeMusic(argv[2]));
    int status = 0;
    for (const Clip& clip : clips) {
        if (const auto fault = FindFault(clip)) {
            std::cerr << clip.name << ": " << *fault << '\n';
            status = 1;
        } else {
            WriteWav(clip, folder / (clip.name + ".wav"));
        }
    }
    return status;
} catch (const std::exception& error) {
    std::cerr << "mahjong-bake-sound: " << error.what() << '\n';
    return 1;
}
