// Queues a file whose bytes are digested on the file worker, then returns from main while the
// worker is still at it: the file must reach the disk whole. Writes "<path>" with the SHA-256 of
// a fixed text, hex, one line; prints nothing. Usage: queued_write_at_exit PATH

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/store/enc_dec.h"
#include "engine/core/background_files.h"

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
            std::string first = DB::EncDec::sha256Hex("warm up");
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            std::vector<engine::background_files::FileToWrite> files{
                {path, DB::EncDec::sha256Hex("a save queued at exit") + "\n"}};
            (void)first;
            return std::optional(std::move(files));
        },
        {});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return 0;
}
