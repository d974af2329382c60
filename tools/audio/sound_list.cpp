// Writes the sound catalogue as the game registers it, as JSON, for the sound
// generator (tools/audio/generate_sounds.py): every sound's number, name,
// group and length in seconds, and which group is the music's.
//
//     vesmire_sound_list OUT.json
//
// The file is only rewritten when its text changes, so the sounds are made
// again only when the catalogue moved.

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/assets/sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vesmire_sound_list OUT.json\n";
        return 2;
    }
    nlohmann::ordered_json out;
    out["music_group"] = vm::kMusicGroup;
    nlohmann::ordered_json& sounds = out["sounds"];
    sounds = nlohmann::ordered_json::array();
    for (const vm::SoundEntry& s : vm::sound_catalogue())
        sounds.push_back({{"number", s.number},
                          {"name", std::string(s.name)},
                          {"group", s.group},
                          {"seconds", s.seconds}});

    const std::string text = out.dump(1) + "\n";
    {
        std::ifstream old(argv[1], std::ios::binary);
        std::stringstream had;
        had << old.rdbuf();
        if (old && had.str() == text) return 0;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << text;
    if (!file) {
        std::cerr << "vesmire_sound_list: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
