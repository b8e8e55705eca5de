// A fresh folder under the system's temporary folder, removed with everything in it at the end
// of the test; its UserFolders keep a test's files away from the real user's.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "storage/UserFolders.h"

namespace quintrix {

class TempFolder {
public:
    TempFolder() {
        std::random_device entropy;
        for (;;) {
            path_ = std::filesystem::temp_directory_path() /
                    ("quintrix-test-" + std::to_string(entropy()));
            if (std::filesystem::create_directory(path_)) break;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Configuration and data folders inside this one (not created until something writes there),
    // and no system data folders, so that nothing installed on the machine counts.
    UserFolders Folders() const { return {path_ / "config", path_ / "data", {}}; }

private:
    std::filesystem::path path_;
};

}  // namespace quintrix
