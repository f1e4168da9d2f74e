// Queues a file whose bytes are digested on the file worker, then returns from main while the
// worker is still at it: the file must reach the disk whole. Writes "<path>" with the SHA-256 of
// a fixed text, hex, one line; prints nothing. Usage: queued_write_at_exit PATH

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/background_files.h"
#include "engine/core/crypto_library.h"

namespace {

std::string sha256Hex(const std::string& text) {
    const engine::CryptoLibrary* crypto = engine::CryptoLibrary::get();
    if (!crypto) return "no crypto";
    unsigned char digest[32];
    unsigned int size = 0;
    if (!crypto->digest(text.data(), text.size(), digest, &size, crypto->sha256(), nullptr))
        return "no digest";
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: queued_write_at_exit PATH\n", stderr);
        return 2;
    }
    const std::string path = argv[1];
    engine::background_files::writeLater(
        {path},
        [path] {
            // The library is first used here, once the queue exists, and used again after main
            // has returned.
            std::string first = sha256Hex("warm up");
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            std::vector<engine::background_files::FileToWrite> files{
                {path, sha256Hex("a save queued at exit") + "\n"}};
            (void)first;
            return std::optional(std::move(files));
        },
        {});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return 0;
}
