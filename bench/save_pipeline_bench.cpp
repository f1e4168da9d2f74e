// The game's save write and read beside the same format made by plain library stages (iconv,
// OpenSSL EVP, OpenSSL's plain Base64 block coder, liblzf) on the same world text in the same run.
// Each iteration times both; the counters give the medians and their ratio (game / stages).
// The game stores the letters as LZF literal runs where liblzf searches for repeats, so the two
// files differ byte for byte; both read back to the same text.
#include <benchmark/benchmark.h>
#include <iconv.h>
#include <lzf.h>
#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "data/all_tables.h"
#include "data/hub/dao.h"
#include "data/store/row.h"
#include "data/store/save_file_format.h"
#include "engine/core/log.h"
#include "generated_world.h"

namespace {

using namespace DB;
using Clock = std::chrono::steady_clock;

// The build's cipher setting, as the game uses it.
std::vector<unsigned char> hexBytes(const char* hex) {
    // Takes two digits at a time: "0aff" gives 10 and 255. A last odd digit is dropped, so "0af"
    // gives only 10. A pair that does not start as a number makes stoi throw, and as the constants
    // below are set before main, that would end the program at start.
    std::vector<unsigned char> out;
    for (const char* p = hex; p[0] && p[1]; p += 2)
        out.push_back(static_cast<unsigned char>(std::stoi(std::string(p, 2), nullptr, 16)));
    return out;
}
// Both come from macros set by the build. The cipher reads 32 key bytes and 16 IV bytes whatever
// the vectors hold, so the macros must be 64 and 32 hex digits long.
const std::vector<unsigned char> kKey = hexBytes(VANTARO_SAVE_KEY_HEX);
const std::vector<unsigned char> kIv = hexBytes(VANTARO_SAVE_IV_HEX);

// Buffers of the library stages, made once outside the timed work.
struct StageBuffers {
    // Four times the text covers the longest stage. 3000 ASCII bytes become 6000 in UTF-16, 6016
    // after cipher padding and 8024 in Base64, against a capacity of 13024. The added 1024 carries
    // the padding of very short texts. The arrays are left uninitialised, so no time goes into
    // clearing them.
    explicit StageBuffers(std::size_t textSize)
        : capacity(textSize * 4 + 1024),
          a(std::make_unique_for_overwrite<char[]>(capacity)),
          b(std::make_unique_for_overwrite<char[]>(capacity)) {}
    // Must stay declared before the two arrays: members are initialised in declaration order, and
    // both arrays are sized from it.
    std::size_t capacity;
    std::unique_ptr<char[]> a;
    std::unique_ptr<char[]> b;
};

std::size_t convert(const char* to, const char* from, const char* in, std::size_t size, char* out,
                    std::size_t capacity) {
    iconv_t cd = iconv_open(to, from);
    char* src = const_cast<char*>(in);
    char* dst = out;
    std::size_t left = size;
    std::size_t room = capacity;
    // iconv moves src and dst forward as it goes, so the distance dst has travelled is the number
    // of bytes written. If it stops early the result is just shorter, which the round-trip checks
    // before the timing would show.
    iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    return static_cast<std::size_t>(dst - out);
}

// One routine for both directions. Encrypting pads to the next 16-byte block, adding a whole block
// when the size already fits (6000 becomes 6016), so out needs that extra room; decrypting takes
// the padding off again. EVP lengths are int, so size must fit in one.
std::size_t cipher(bool encrypt, const char* in, std::size_t size, char* out) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, kKey.data(), kIv.data(), encrypt ? 1 : 0);
    int written = 0;
    int tail = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out);
    EVP_CipherUpdate(ctx, dst, &written, reinterpret_cast<const unsigned char*>(in),
                     static_cast<int>(size));
    EVP_CipherFinal_ex(ctx, dst + written, &tail);
    EVP_CIPHER_CTX_free(ctx);
    return static_cast<std::size_t>(written + tail);
}

std::string stagesWrite(const std::string& text, StageBuffers& buf) {
    // The two buffers take turns, each stage reading one and writing the other, so no stage
    // overwrites its own input. The four stages end in b, from which the result is copied.
    std::size_t n =
        convert("UTF-16LE", "UTF-8", text.data(), text.size(), buf.a.get(), buf.capacity);
    n = cipher(true, buf.a.get(), n, buf.b.get());
    n = static_cast<std::size_t>(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(buf.a.get()),
                        reinterpret_cast<const unsigned char*>(buf.b.get()), static_cast<int>(n)));
    n = lzf_compress(buf.a.get(), static_cast<unsigned>(n), buf.b.get(),
                     static_cast<unsigned>(buf.capacity));
    return std::string(buf.b.get(), n);
}

std::string stagesRead(const std::string& file, StageBuffers& buf) {
    std::size_t n = lzf_decompress(file.data(), static_cast<unsigned>(file.size()), buf.a.get(),
                                   static_cast<unsigned>(buf.capacity));
    // EVP_DecodeBlock gives three bytes for every four characters and counts '=' as zero bits, so
    // the padding has to be subtracted. 8024 characters decode to 6018 bytes; two '=' bring that
    // to 6016, a multiple of 16 as the cipher needs. The tests on n keep the index from going
    // below zero.
    std::size_t pad = (n > 0 && buf.a[n - 1] == '=') + (n > 1 && buf.a[n - 2] == '=');
    int decoded =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(buf.b.get()),
                        reinterpret_cast<const unsigned char*>(buf.a.get()), static_cast<int>(n));
    n = cipher(false, buf.b.get(), static_cast<std::size_t>(decoded) - pad, buf.a.get());
    n = convert("UTF-8", "UTF-16LE", buf.a.get(), n, buf.b.get(), buf.capacity);
    return std::string(buf.b.get(), n);
}

double median(std::vector<double> v) {
    // Sorts its own copy, so the caller's order is kept. With an even count it takes the upper of
    // the middle two: 1, 2, 3, 4 gives 3.
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double secondsOf(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

template <class Game, class Stages>
void compare(benchmark::State& state, std::size_t bytes, Game game, Stages stages) {
    std::vector<double> gameTimes;
    std::vector<double> stageTimes;
    for (auto _ : state) {
        // Both sides run in every iteration, so a slow spell of the machine tends to touch both.
        // Each result is also freed before its clock is read, so both times include that.
        auto start = Clock::now();
        benchmark::DoNotOptimize(game());
        double gameSeconds = secondsOf(start);
        start = Clock::now();
        benchmark::DoNotOptimize(stages());
        stageTimes.push_back(secondsOf(start));
        gameTimes.push_back(gameSeconds);
        // Only the game's time is reported as the iteration's; the library stages show up in the
        // counters alone.
        state.SetIterationTime(gameSeconds);
    }
    double g = median(gameTimes);
    double s = median(stageTimes);
    state.counters["text_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["game_ms"] = g * 1e3;
    state.counters["stages_ms"] = s * 1e3;
    // Below 1 the game is the faster one; 0 stands for no measured stage time.
    state.counters["ratio"] = s > 0 ? g / s : 0.0;
}

void BM_SaveAgainstLibraryStages(benchmark::State& state) {
    const std::string& text = generatedWorldText();
    StageBuffers buf(text.size());
    // Checked before timing: the library must read both the game's file and its own back to the
    // same text, or the two sides would not be doing the same work. The texts are compared because
    // the files differ. It also touches the buffers' memory once before the clock runs.
    if (stagesRead(SaveFileFormat::encode(text), buf) != text ||
        stagesRead(stagesWrite(text, buf), buf) != text) {
        state.SkipWithError("the library stages do not read the game's file back");
        return;
    }
    compare(
        state, text.size(), [&] { return SaveFileFormat::encode(text); },
        [&] { return stagesWrite(text, buf); });
}

void BM_LoadAgainstLibraryStages(benchmark::State& state) {
    const std::string& text = generatedWorldText();
    // Both readers get this one file, so liblzf unpacks the game's literal runs here and not its
    // own compressed output.
    const std::string file = SaveFileFormat::encode(text);
    StageBuffers buf(text.size());
    if (stagesRead(file, buf) != text || SaveFileFormat::decode(file) != text) {
        state.SkipWithError("the library stages do not read the game's file");
        return;
    }
    compare(
        state, text.size(), [&] { return SaveFileFormat::decode(file); },
        [&] { return stagesRead(file, buf); });
}

}  // namespace

// Manual time is what makes the library use the value compare() sets; otherwise it would time both
// sides together.
BENCHMARK(BM_SaveAgainstLibraryStages)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAgainstLibraryStages)->UseManualTime()->Unit(benchmark::kMillisecond);
