/*
 * Checks the path a world's text takes to disk and back: UTF-8 becomes UTF-16LE, then AES-CBC
 * cipher bytes, then Base64, then one raw LZF stream. The tests start with the single steps and
 * end with SaveFileFormat::encode and decode, which join them. The steps serve as each other's
 * reference: an encoded file with its LZF layer taken off must equal what EncDec::Encrypt gives
 * for the same text. LogCapture shows whether decode had to fall back to a simpler format.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/utf8_cases.h"
#include "data/store/enc_dec.h"
#include "data/store/save_file_format.h"
#include "engine/core/log.h"

namespace DB {
namespace {

using namespace std::string_literals;

// Reads two digits per byte, so "6bc1" gives 0x6b and 0xc1; an odd digit at the end is dropped.
Bytes hexBytes(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// Built from the byte range, so zero bytes inside the data are kept.
std::string asString(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

// Two tables as a save writes them: a TAB after every cell and a blank line after each table. The
// last value mixes characters of two, three and four UTF-8 bytes.
const std::string kGameText =
    "###Save_Game_Data\nid\tPath\t\nabc\tabc\t\n\n"
    "###player_history_sheet\nid\tValue\t\nnombre\tPeñaflor Ümit 東京 \xF0\x9F\x8E\xAE\t\n\n";

// ---- UTF-8 / UTF-16LE ----

struct Utf16Case {
    const char* name;
    std::string utf8;
    // Holds zero bytes, so the literals below need the s suffix; a plain literal would end at the
    // first zero.
    std::string utf16le;
};

TEST(SaveText, Utf16LERoundTrip) {
    // In the ascii case \0001 is a zero byte and then the digit 1, since an octal escape takes at
    // most three digits. The pair is U+1F3AE: less 0x10000 it is 0xF3AE, whose upper bits give
    // D83C and lower ten bits DFAE, each stored low byte first.
    const std::vector<Utf16Case> cases = {
        {"ascii", "Ab1\t\n", "A\0b\0001\0\t\0\n\0"s},
        {"latin", "ñé", "\xF1\0\xE9\0"s},
        {"cjk", "東", "\x71\x67"s},
        {"surrogate pair", "\xF0\x9F\x8E\xAE", "\x3C\xD8\xAE\xDF"s},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8ToUtf16LE(c.utf8), c.utf16le) << c.name;
        EXPECT_EQ(utf16LEToUtf8(c.utf16le), c.utf8) << c.name;
    }
}

TEST(SaveText, InvalidInputBecomesReplacementCharacter) {
    // U+FFFD, low byte first; the next constant is the same character in UTF-8.
    const std::string fffd16 = "\xFD\xFF";
    const std::string fffd8 = "\xEF\xBF\xBD";
    // Bad UTF-8: stray byte, cut sequence, overlong form, encoded surrogate, beyond U+10FFFF.
    for (std::string bad :
         {"\xFF"s, "\xE6\x97"s, "\xC0\xAF"s, "\xED\xA0\x80"s, "\xF4\x90\x80\x80"s}) {
        // The letters on both sides show that reading picks up again right after the bad bytes.
        std::string utf16 = utf8ToUtf16LE("a" + bad + "b");
        // Six bytes are a, one replacement and b. A bad sequence may give several replacements, so
        // the checks look at the first one and at the end.
        ASSERT_GE(utf16.size(), 6u);
        EXPECT_EQ(utf16.substr(0, 2), "a\0"s);
        EXPECT_EQ(utf16.substr(2, 2), fffd16);
        EXPECT_EQ(utf16.substr(utf16.size() - 2), "b\0"s);
        EXPECT_FALSE(isValidUtf8(bad));
        EXPECT_TRUE(isValidUtf8(decodeUtf8(bad)));
    }
    // Bad UTF-16: lone high surrogate at the end, lone low surrogate, high before a non-low, odd
    // byte.
    EXPECT_EQ(utf16LEToUtf8("a\0\x3C\xD8"s), "a" + fffd8);
    // The literal is split because a hex escape takes all the hex digits that follow it: \xDFa
    // would be read as one number.
    EXPECT_EQ(utf16LEToUtf8("\xAE\xDF"
                            "a\0"s),
              fffd8 + "a");
    EXPECT_EQ(utf16LEToUtf8("\x3C\xD8"
                            "a\0"s),
              fffd8 + "a");
    EXPECT_EQ(utf16LEToUtf8("a\0b"s), "a" + fffd8);
}

// The save text reads bad bytes as the engine's reader does; well-formed text is kept byte for
// byte, so saves of well-formed text are as they were.
TEST(SaveText, BadBytesReadAsTheGameReadsThemEverywhere) {
    // A case pairs raw bytes with the code points they must read as, so both conversions are held
    // to the same expectation.
    for (const utf8_cases::Case& c : utf8_cases::all()) {
        EXPECT_EQ(utf8ToUtf16LE(c.text), utf8_cases::utf16LEOf(c.points)) << c.name;
        EXPECT_EQ(decodeUtf8(c.text), utf8_cases::utf8Of(c.points)) << c.name;
        EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.name;
        // Replaced bytes cannot be brought back, so the round trip is asked of valid text alone.
        if (c.valid) {
            EXPECT_EQ(utf16LEToUtf8(utf8ToUtf16LE(c.text)), c.text) << c.name;
        }
    }
}

// ---- Base64 ----

TEST(SaveText, Base64Vectors) {
    // Three bytes make four letters, and = fills a short group. FB FF splits into the six-bit
    // values 62, 63 and 60, which covers the two letters + and / that are not alphanumeric.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
    for (const auto& [clear, encoded] : cases) {
        Bytes bytes(clear.begin(), clear.end());
        EXPECT_EQ(base64Encode(bytes), encoded);
        EXPECT_EQ(asString(base64Decode(encoded)), clear);
    }
    EXPECT_EQ(asString(base64Decode("  Zm9v\n")), "foo");
    // In turn: a length that is not a multiple of four, one letter that holds too few bits for a
    // byte, a letter outside the alphabet, padding before the end twice, and padding with no
    // letters.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!AAA", "Zg==Zm9v", "AB=C", "===="})
        EXPECT_THROW(base64Decode(bad), CipherError) << bad;
}

TEST(SaveText, IsBase64String) {
    // This looks at the shape alone. "Z===" passes here though base64Decode throws on it, so true
    // does not promise that the text decodes.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"", true},      {"  \n", true},  {"Zm9v", true},   {" Zm9v\r\n", true}, {"Zg==", true},
        {"Z===", true},  {"+/+/", true},  {"Zm9", false},   {"Zm9v=", false},    {"====", false},
        {"Zm-v", false}, {"A=BC", false}, {"Zm 9v", false}, {"###C", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(EncDec::IsBase64String(text), expected) << '"' << text << '"';
}

// ---- Cipher ----

TEST(SaveCipher, MatchesAesCbcReferenceAndPadsWithPkcs7) {
    // First block of the AES-256 CBC example of NIST SP 800-38A.
    Bytes key = hexBytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    Bytes iv = hexBytes("000102030405060708090a0b0c0d0e0f");
    Bytes clear = hexBytes("6bc1bee22e409f96e93d7e117393172a");
    Bytes cipher = EncDec::Encrypt(clear, key, iv);
    ASSERT_EQ(cipher.size(), 32u);  // a whole block of padding follows
    // A CBC block depends on the blocks before it and not on later ones, so the first block
    // matches the reference whatever padding follows.
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16),
              hexBytes("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(EncDec::Decrypt(cipher, key, iv), clear);

    // No bytes at all decrypt to no bytes; 15 bytes are an error because the cipher works in
    // blocks of 16.
    EXPECT_TRUE(EncDec::Decrypt(Bytes{}, key, iv).empty());
    EXPECT_THROW(EncDec::Decrypt(Bytes(15, 1), key, iv), CipherError);
    Bytes otherKey = key;
    // A wrong key shows itself through the padding of the last block, which turns to noise. The
    // result is fixed for these bytes.
    otherKey[0] ^= 1;
    EXPECT_THROW(EncDec::Decrypt(cipher, otherKey, iv), CipherError);
    EXPECT_THROW(EncDec::Encrypt(clear, Bytes(10, 0), iv), CipherError);
}

TEST(SaveCipher, TextRoundTripUnderTheBuildKey) {
    std::string cipher = EncDec::Encrypt(kGameText);
    EXPECT_TRUE(EncDec::IsBase64String(cipher));
    EXPECT_EQ(cipher.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(EncDec::Decrypt(cipher), kGameText);
    // This is valid Base64, so the refusal comes from the cipher step: 18 bytes are not whole
    // blocks. The next text already fails as Base64.
    EXPECT_THROW(EncDec::Decrypt("Zm9vYmFyZm9vYmFyZm9vYmFy"), CipherError);  // 18 bytes
    EXPECT_THROW(EncDec::Decrypt("not base64 at all"), CipherError);
}

// Table text of about `letters` characters whose accents, CJK and surrogate pairs fall on every
// offset, so some straddle each block the cipher works in.
std::string largeText(std::size_t letters) {
    const std::string pieces[] = {"id\t", "Peñaflor ", "東京\t", "\xF0\x9F\x8E\xAE", "123\n", "x"};
    std::string text;
    for (std::size_t i = 0; text.size() < letters; ++i)
        text += pieces[i % 6] + pieces[(i * 7) % 6];
    // Counts bytes, not characters, so it may cut the last character; replacing the cut part can
    // leave the text a few bytes longer than asked.
    text.resize(letters);
    return decodeUtf8(text);  // a cut sequence at the end becomes U+FFFD
}

TEST(SaveCipher, LargeTextsRoundTripAcrossBlockEdges) {
    for (std::size_t letters :
         {std::size_t{0}, std::size_t{1}, std::size_t{16383}, std::size_t{24576},
          std::size_t{24577}, std::size_t{49159}, std::size_t{300001}}) {
        const std::string text = largeText(letters);
        const std::string cipher = EncDec::Encrypt(text);
        // Taking off the LZF layer exposes the Base64 text, which must match the one made in a
        // single call.
        auto file = SaveFileFormat::lzfDecompress(SaveFileFormat::encode(text));
        ASSERT_TRUE(file.ok) << letters;
        EXPECT_EQ(file.data, cipher) << letters;
        Bytes data = base64Decode(cipher);
        // Padding adds 1 to 16 bytes: an empty text gives 16, and eight ASCII letters, 16 bytes in
        // UTF-16, give 32.
        EXPECT_EQ(data.size(), (utf8ToUtf16LE(text).size() / 16 + 1) * 16) << letters;
        EXPECT_EQ(base64Encode(data), cipher) << letters;
        EXPECT_EQ(EncDec::Decrypt(cipher), text) << letters;
        EXPECT_EQ(EncDec::Decrypt(" " + cipher + "\r\n"), text) << letters;
    }
}

// The file is made a piece at a time: characters, cut sequences and stray continuation bytes
// falling across its pieces must read as they do in the text converted whole.
TEST(SaveCipher, FileHoldsTheWholeTextsCipherWhateverItsBytes) {
    const std::string pieces[] = {"\xF0\x9F\x8E\xAE",
                                  "\x80\x80\x80\x80\x80",
                                  "\xE6\x9D",
                                  "ab",
                                  "\xC3",
                                  "ñ",
                                  "\xF0\x9F\x8E",
                                  "\t"};
    for (std::size_t letters :
         {std::size_t{47}, std::size_t{49151}, std::size_t{98305}, std::size_t{250007}}) {
        // Moves the text along by 0 to 3 bytes, so a four-byte character meets a given edge at
        // each of its bytes.
        for (std::size_t shift = 0; shift < 4; ++shift) {
            std::string text(shift, 'x');
            // Steps of 5 visit all eight pieces in eight rounds (0, 5, 2, 7, 4, 1, 6, 3), and i /
            // 8 starts the next eight one piece later, so the neighbours at an edge vary.
            for (std::size_t i = 0; text.size() < letters; ++i)
                text += pieces[(i * 5 + i / 8) % 8];
            auto file = SaveFileFormat::lzfDecompress(SaveFileFormat::encode(text));
            ASSERT_TRUE(file.ok) << letters << " " << shift;
            // Compared with the cipher of the whole text and not with the text itself, since bad
            // bytes do not survive a round trip.
            EXPECT_EQ(file.data, EncDec::Encrypt(text)) << letters << " " << shift;
        }
    }
}

TEST(SaveCipher, DamagedLetterFarIntoALargeCipherTextFailsCleanly) {
    const std::string text = largeText(200000);
    const std::string cipher = EncDec::Encrypt(text);
    for (char bad : {'!', '=', ' '}) {
        std::string damaged = cipher;
        // The cipher text is over 400000 letters long, so this falls well before its end. Blanks
        // are accepted around the text but not here.
        damaged[150000] = bad;
        EXPECT_THROW(EncDec::Decrypt(damaged), CipherError) << bad;
        engine::LogCapture cap;
        // decode does not throw where Decrypt does: it returns the unpacked text as it stands and
        // logs a line.
        EXPECT_EQ(SaveFileFormat::decode(SaveFileFormat::lzfCompress(damaged)), damaged) << bad;
        EXPECT_FALSE(cap.lines().empty()) << bad;
    }
}

TEST(SaveCipher, Md5Hex) {
    EXPECT_EQ(EncDec::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(EncDec::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// ---- LZF ----

TEST(SaveLzf, RoundTripAndEmpty) {
    // The same 97 rows return after 1348 bytes, near enough for LZF back references, hence the
    // bound of a quarter.
    std::string big;
    for (int i = 0; i < 20000; ++i)
        big += "row " + std::to_string(i % 97) + "\tvalue\t\n";
    std::string packed = SaveFileFormat::lzfCompress(big);
    EXPECT_LT(packed.size(), big.size() / 4);
    auto r = SaveFileFormat::lzfDecompress(packed);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.data, big);

    EXPECT_EQ(SaveFileFormat::lzfCompress(""), "");
    EXPECT_TRUE(SaveFileFormat::lzfDecompress("").ok);
}

TEST(SaveLzf, TruncatedOrGarbageStreamsFailWithoutCrashing) {
    std::string packed = SaveFileFormat::lzfCompress(SaveFileFormat::encode(kGameText));
    for (size_t cut = 1; cut < packed.size(); cut += 7) {
        auto r = SaveFileFormat::lzfDecompress(packed.substr(0, cut));
        // A cut can fall between two LZF items and leave a shorter stream that is still valid, so
        // success is allowed; a failure must carry a message.
        if (!r.ok) {
            EXPECT_FALSE(r.error.empty());
        }
    }
    std::string garbage;
    // A fixed seed gives the same garbage in every run. The top byte is taken because the low bits
    // of such a generator repeat quickly.
    std::uint32_t x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1103515245u + 12345u;
        garbage += static_cast<char>(x >> 24);
    }
    // The results are dropped: the loop asks only that the calls return.
    for (size_t start = 0; start < 64; ++start)
        SaveFileFormat::lzfDecompress(garbage.substr(start));
    // A back reference before the start of the output.
    EXPECT_FALSE(SaveFileFormat::lzfDecompress("\x20\x05"s).ok);
}

TEST(SaveLzf, OutputGrowthIsBounded) {
    // One repeated letter packs very small, so 4 MiB of output comes from a short input. A limit
    // of 1 MiB refuses it, while the default limit lets it through.
    std::string packed = SaveFileFormat::lzfCompress(std::string(4 << 20, 'a'));
    auto capped = SaveFileFormat::lzfDecompress(packed, 1 << 20);
    EXPECT_FALSE(capped.ok);
    EXPECT_NE(capped.error.find("expands beyond"), std::string::npos);
    auto whole = SaveFileFormat::lzfDecompress(packed);
    ASSERT_TRUE(whole.ok);
    EXPECT_EQ(whole.data.size(), size_t{4} << 20);
}

// ---- The four kinds of file ----

TEST(SaveFormat, DecodesEveryKindOfFile) {
    struct Kind {
        const char* name;
        std::string bytes;
        bool quiet;  // the full format logs nothing
    };
    // The kinds lose one or both outer layers, and decode must recognise which are there. A BOM
    // counts as part of the text and comes back with it.
    const std::vector<Kind> kinds = {
        {"full format", SaveFileFormat::encode(kGameText), true},
        {"LZF of plain text", SaveFileFormat::lzfCompress(kGameText), false},
        {"Base64 cipher text", EncDec::Encrypt(kGameText), false},
        {"plain text", kGameText, false},
        {"plain text with a BOM", "\xEF\xBB\xBF" + kGameText, false},
    };
    for (const auto& k : kinds) {
        engine::LogCapture cap;
        std::string text = SaveFileFormat::decode(k.bytes);
        // Compares with a std::string because two char pointers would compare by address.
        if (k.name == std::string("plain text with a BOM"))
            EXPECT_EQ(text, "\xEF\xBB\xBF" + kGameText) << k.name;
        else
            EXPECT_EQ(text, kGameText) << k.name;
        if (k.quiet) {
            EXPECT_TRUE(cap.lines().empty()) << k.name;
        }
    }
}

TEST(SaveFormat, FileIsOneRawLzfStreamOfBase64Cipher) {
    std::string file = SaveFileFormat::encode(kGameText);
    auto lzf = SaveFileFormat::lzfDecompress(file);
    ASSERT_TRUE(lzf.ok);
    EXPECT_EQ(lzf.data, EncDec::Encrypt(kGameText));
    EXPECT_EQ(lzf.data.find_first_of("\r\n"), std::string::npos);
}

TEST(SaveFormat, SavesAndLoadsInTurnKeepEachTextApart) {
    // The buffers reused between saves must never leak one world's bytes into another's.
    const std::string small = "###Calendar\n" + largeText(70000);
    // The two sizes alternate below: a short text after a long one would show leftover bytes, a
    // long one after a short one a buffer that did not grow.
    const std::string big = "###Calendar\n" + largeText(260000);
    const std::string smallFile = SaveFileFormat::encode(small);
    const std::string bigFile = SaveFileFormat::encode(big);
    EXPECT_EQ(SaveFileFormat::encode(small), smallFile);
    EXPECT_EQ(SaveFileFormat::decode(bigFile), big);
    EXPECT_EQ(SaveFileFormat::decode(smallFile), small);
    EXPECT_EQ(SaveFileFormat::decode(bigFile), big);
    auto lzf = SaveFileFormat::lzfDecompress(smallFile);
    ASSERT_TRUE(lzf.ok);
    EXPECT_EQ(lzf.data, EncDec::Encrypt(small));
}

TEST(SaveFormat, DamagedBytesNeverThrow) {
    std::string file = SaveFileFormat::encode(kGameText);
    // The first cut is the empty file.
    for (size_t cut = 0; cut < file.size(); cut += 5)
        EXPECT_NO_THROW(SaveFileFormat::decode(file.substr(0, cut)));
    std::string flipped = file;
    // The mask is not zero, so the middle byte does change.
    flipped[flipped.size() / 2] ^= 0x55;
    EXPECT_NO_THROW(SaveFileFormat::decode(flipped));
}

TEST(SaveFormat, HoldsSection) {
    // The caller decides which names count; holdsSection finds the heading lines.
    auto saved = [](std::string_view n) { return n == "Calendar"; };
    EXPECT_TRUE(SaveFileFormat::holdsSection("x\n###Calendar\r\nid\n", saved));
    EXPECT_TRUE(SaveFileFormat::holdsSection("\xEF\xBB\xBF###Calendar", saved));
    // Names must match exactly: another case, a blank after the name or a single # do not count.
    // The CR and the leading BOM above are tolerated.
    EXPECT_FALSE(SaveFileFormat::holdsSection("###calendar\n###Calendar \n#Calendar\n", saved));
    EXPECT_FALSE(SaveFileFormat::holdsSection("", saved));
}

}  // namespace
}  // namespace DB
