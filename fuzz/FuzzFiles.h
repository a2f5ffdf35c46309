// What every fuzz target shares: a file system held in memory, so that one input becomes one data
// file without touching the disk, and the opening of the program's data files on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/Common.h"
#include "core/FileSystem.h"
#include "core/Files.h"
#include "core/GameTable.h"
#include "core/Records.h"

namespace fuzzing {

// Files by name, each a string of bytes. Every operation succeeds, as on an ample disk.
class MemoryFileSystem : public core::FileSystem {
  public:
    std::map<std::string, std::string> files;

    std::unique_ptr<core::File> openReadWrite(const std::string& path) override {
        return std::make_unique<MemoryFile>(files[path]);
    }
    std::unique_ptr<core::File> createEmpty(const std::string& path) override {
        files[path].clear();
        return std::make_unique<MemoryFile>(files[path]);
    }
    bool readAll(const std::string& path, std::string& bytes) override {
        const auto it = files.find(path);
        if (it == files.end()) return false;
        bytes = it->second;
        return true;
    }
    bool exists(const std::string& path) override { return files.count(path) != 0; }
    bool rename(const std::string& from, const std::string& to) override {
        const auto it = files.find(from);
        if (it == files.end()) return false;
        std::string bytes = std::move(it->second);
        files.erase(it);
        files[to] = std::move(bytes);
        return true;
    }
    bool remove(const std::string& path) override {
        files.erase(path);
        return true;
    }

  private:
    // A handle on one entry of the map (std::map never moves its values).
    class MemoryFile : public core::File {
      public:
        explicit MemoryFile(std::string& bytes) : bytes_(bytes) {}
        int64_t size() override { return static_cast<int64_t>(bytes_.size()); }
        bool readAt(int64_t offset, void* data, size_t n) override {
            if (offset < 0 || static_cast<uint64_t>(offset) + n > bytes_.size()) return false;
            std::memcpy(data, bytes_.data() + offset, n);
            return true;
        }
        bool writeAt(int64_t offset, const void* data, size_t n) override {
            if (offset < 0) return false;
            if (static_cast<uint64_t>(offset) + n > bytes_.size()) bytes_.resize(offset + n);
            std::memcpy(bytes_.data() + offset, data, n);
            return true;
        }
        bool flush() override { return true; }

      private:
        std::string& bytes_;
    };
};

// The input as text.
inline std::string_view textOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A draw file of draws 1 to 3 of a game (1 to 4): each draw's numbers run from its own number
// on (Trinca: 1 1 2).
inline std::string drawFileBytes(int game) {
    std::string bytes;
    for (int draw = 1; draw <= 3; ++draw) {
        core::DrawRecord r;
        r.DrawNumber = static_cast<int16_t>(draw);
        for (int k = 0; k < 6; ++k)
            r.Numbers[k] = static_cast<uint8_t>(game == core::Trinca ? 1 + k / 2 : draw + k);
        const core::Bytes b = r.encode();
        bytes.append(b.begin(), b.end());
    }
    return bytes;
}

// The four draw files of drawFileBytes(), and `name` holding `bytes`.
inline std::map<std::string, std::string> withDrawFiles(const std::string& name,
                                                        std::string_view bytes) {
    return {{name, std::string(bytes)},
            {"msena.dat", drawFileBytes(1)},
            {"ssena.dat", drawFileBytes(2)},
            {"quina.dat", drawFileBytes(3)},
            {"trinca.dat", drawFileBytes(4)}};
}

// Opens the program's seventeen data files on a fresh memory file system holding `files` (name
// to bytes; every other data file starts empty), with the module variables at their start values.
class DataFolder {
  public:
    explicit DataFolder(std::map<std::string, std::string> files) {
        core::resetCommon();
        fs_.files = std::move(files);
        core::files().useFileSystem(fs_);
        core::files().openDataFiles("");
    }
    DataFolder(const std::string& name, std::string_view bytes)
        : DataFolder(std::map<std::string, std::string>{{name, std::string(bytes)}}) {}
    ~DataFolder() { core::files().useFileSystem(core::realFileSystem()); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    MemoryFileSystem& fs() { return fs_; }

  private:
    MemoryFileSystem fs_;
};

}  // namespace fuzzing
