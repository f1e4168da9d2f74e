// Save file stages on a large synthetic game text: bytes per second of each stage and of the
// whole write and read; then a whole generated world (every saved table) saved to and loaded
// from disk through the save-data manager.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include <unistd.h>
#include <filesystem>
#include <sstream>

#include "core/save/save_data_manager.h"
#include "data/all_tables.h"
#include "data/hub/dao.h"
#include "data/store/enc_dec.h"
#include "data/store/row.h"
#include "data/store/save_file_format.h"
#include "engine/core/background_files.h"
#include "engine/core/log.h"
#include "generated_world.h"

namespace {

using namespace DB;

// About 8 MB of table text: 40 saved-looking tables of 2000 rows, some non-ASCII cells.
const std::string& gameText() {
    // Built on the first call and kept for the life of the process, so every stage works on the
    // same text and callers may hold the reference.
    static const std::string text = [] {
        std::string t;
        for (int table = 0; table < 40; ++table) {
            t += "###Bench_Table_" + std::to_string(table) + "\n";
            t += "id\tname\tvalue\ttime\tnote\tflag\t\n";
            for (int row = 1; row <= 2000; ++row) {
                // The multipliers and moduli vary the cells from row to row. Row 400 gets 2800 %
                // 503 = 285 in its name, 14800 % 10007 = 4793 as its value, 400 % 365 = 35 before
                // the fixed fraction of its time, the non-ASCII note (400 divides by 5) and False
                // (even). The ñ in the name puts a two-byte character in each row, and the note
                // adds three-byte ones to every fifth.
                t += std::to_string(row) + "\tJugador Peñaflor " + std::to_string(row * 7 % 503) +
                     "\t" + std::to_string(row * 37 % 10007) + "\t" + std::to_string(row % 365) +
                     ".2541667\t" + (row % 5 == 0 ? "東京 · Ümit" : "plain note") + "\t" +
                     (row % 2 ? "True" : "False") + "\t\n";
            }
            t += "\n";
        }
        return t;
    }();
    return text;
}

// A 32-byte key, the length AES-256 takes, and a 16-byte IV, one cipher block. They serve the
// benchmarks that call the cipher with an explicit key; those that go through SaveFileFormat or
// the one-argument Encrypt pass no key at all.
const std::array<std::uint8_t, 32> kBenchKey = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                                23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
const std::array<std::uint8_t, 16> kBenchIv = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};

// A view, not a copy: the string must outlive it. Passing a temporary straight into Encrypt works
// because the temporary lives until the end of the full expression, after Encrypt has returned.
std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Called after the timing loop, when iterations() is final, because the library wants the total
// over the run and not the bytes of one pass. Each stage passes the size of its own input, so the
// rates of two stages are not over the same bytes: plain ASCII text is twice as long once it is
// UTF-16.
void count(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// ---- Writing ----

void BM_Utf16Encode(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(utf8ToUtf16LE(gameText()));
    count(state, gameText().size());
}

void BM_AesEncrypt(benchmark::State& state) {
    // The input is prepared before the loop here and in the stages below, so that only the one
    // stage is timed.
    const std::string utf16 = utf8ToUtf16LE(gameText());
    for (auto _ : state)
        benchmark::DoNotOptimize(EncDec::Encrypt(bytesOf(utf16), kBenchKey, kBenchIv));
    count(state, utf16.size());
}

void BM_Base64Encode(benchmark::State& state) {
    // The count is in cipher bytes going in; Base64 writes four characters for every three of
    // them.
    const Bytes cipher = EncDec::Encrypt(bytesOf(utf8ToUtf16LE(gameText())), kBenchKey, kBenchIv);
    for (auto _ : state)
        benchmark::DoNotOptimize(base64Encode(cipher));
    count(state, cipher.size());
}

void BM_LzfCompress(benchmark::State& state) {
    const std::string b64 =
        base64Encode(EncDec::Encrypt(bytesOf(utf8ToUtf16LE(gameText())), kBenchKey, kBenchIv));
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveFileFormat::lzfCompress(b64));
    count(state, b64.size());
}

void BM_SaveWholeFile(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveFileFormat::encode(gameText()));
    // Counted in bytes of game text, as BM_LoadWholeFile does, so the two whole-file rates can be
    // set side by side.
    count(state, gameText().size());
}

// ---- Reading ----

void BM_LzfDecompress(benchmark::State& state) {
    const std::string file = SaveFileFormat::encode(gameText());
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveFileFormat::lzfDecompress(file));
    // The rate is over the compressed bytes read, not over the larger or smaller text that comes
    // out.
    count(state, file.size());
}

void BM_Base64Decode(benchmark::State& state) {
    // The one-argument Encrypt takes the text itself and returns Base64, so no separate encoding
    // step is needed to make the input.
    const std::string b64 = EncDec::Encrypt(gameText());
    for (auto _ : state)
        benchmark::DoNotOptimize(base64Decode(b64));
    count(state, b64.size());
}

void BM_AesDecrypt(benchmark::State& state) {
    // Decrypt below must get the same key and IV as this call, or it would not be given a cipher
    // text it can turn back.
    const Bytes cipher = EncDec::Encrypt(bytesOf(utf8ToUtf16LE(gameText())), kBenchKey, kBenchIv);
    for (auto _ : state)
        benchmark::DoNotOptimize(EncDec::Decrypt(cipher, kBenchKey, kBenchIv));
    count(state, cipher.size());
}

void BM_Utf16Decode(benchmark::State& state) {
    const std::string utf16 = utf8ToUtf16LE(gameText());
    for (auto _ : state)
        benchmark::DoNotOptimize(utf16LEToUtf8(utf16));
    count(state, utf16.size());
}

void BM_LoadWholeFile(benchmark::State& state) {
    const std::string file = SaveFileFormat::encode(gameText());
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveFileFormat::decode(file));
    count(state, gameText().size());
}

// ---- A whole generated world through the save-data manager ----

std::string worldFile() {
    // The process id keeps two bench runs at the same time from writing each other's file. The
    // name is the same for every benchmark of one run, so each removes the file when it ends.
    return (std::filesystem::temp_directory_path() /
            ("vantaro-bench-world-" + std::to_string(::getpid()) + ".ksv"))
        .string();
}

void BM_SaveGeneratedWorld(benchmark::State& state) {
    // The text is used here for its size alone: SaveGame is handed only the path. The rate is
    // therefore in bytes of table text, not in bytes on disk.
    const std::size_t bytes = generatedWorldText().size();
    const std::string path = worldFile();
    SaveDataManagerStandalone manager;
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.SaveGame(path));
    count(state, bytes);
    state.counters["text_MB"] = static_cast<double>(bytes) / 1e6;
    std::filesystem::remove(path);
}

void BM_LoadGeneratedWorld(benchmark::State& state) {
    const std::size_t bytes = generatedWorldText().size();
    const std::string path = worldFile();
    SaveDataManagerStandalone manager;
    // One save outside the timing gives the loop its file, so this benchmark does not depend on
    // the saving one having run.
    manager.SaveGame(path);
    for (auto _ : state)
        manager.LoadGame(path, nullptr);
    count(state, bytes);
    state.counters["text_MB"] = static_cast<double>(bytes) / 1e6;
    std::filesystem::remove(path);
}

}  // namespace

// What a frame waits for when it starts an auto-save of the same world: the file's bytes are
// made in it and written by the file worker, which is waited for outside the timing.
void BM_SaveGeneratedWorldLater(benchmark::State& state) {
    const std::size_t bytes = generatedWorldText().size();
    const std::string path = worldFile();
    SaveDataManagerStandalone manager;
    for (auto _ : state) {
        manager.SaveGameLater(path, {});
        // The wait is kept out of the timing but cannot be dropped: without it the next iteration
        // would start with the previous write still pending, and the removal after the loop could
        // come before the last write.
        state.PauseTiming();
        engine::background_files::finishAll();
        state.ResumeTiming();
    }
    count(state, bytes);
    std::filesystem::remove(path);
}
// Each benchmark makes its own input, so any of them can be picked by a filter and run alone.
BENCHMARK(BM_SaveGeneratedWorld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGeneratedWorldLater)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGeneratedWorld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf16Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AesEncrypt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base64Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzfCompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWholeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzfDecompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base64Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AesDecrypt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf16Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWholeFile)->Unit(benchmark::kMillisecond);
