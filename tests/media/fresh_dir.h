// A folder of a test's own under the system's temporary folder. Tests run
// in processes side by side, started within the same millisecond: a name
// taken from the clock (or gtest's seed, which is the clock) can be shared,
// and one test then empties the other's folder under its feet. The folder
// is claimed by creating it, so no two processes ever get the same one.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace testdirs {

// A new, empty folder named prefix + a random number; an empty path when
// none could be made.
inline std::filesystem::path FreshTempDir(const std::string& prefix) {
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / (prefix + std::to_string(seed()));
        std::error_code ec;
        if (std::filesystem::create_directory(dir, ec)) return dir;
    }
    return {};
}

}  // namespace testdirs
