/*
 * Writes RGBA pixels as a PNG file in memory. The rows are filtered and deflated first, then
 * wrapped with the header and end marker into chunks behind the signature; `out` is replaced only
 * when all of it has worked.
 */
#include "engine/render/png_writer.h"

#include <zlib.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// PNG's "Up" filter, which stores each byte as its difference from the byte above.
constexpr unsigned char kFilterUp = 2;

void putBigEndian(std::string& out, std::uint32_t value) {
    // The highest byte goes first: 258 becomes 0, 0, 1, 2.
    const char bytes[] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                          static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

// Length, type, data and the CRC of type and data.
void putChunk(std::string& out, const char* type, const std::string& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // An offset and not a pointer, because the appends below may move the string's memory. The
    // length before it stays outside the CRC.
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out += data;
    const auto* crcFrom = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    putBigEndian(out,
                 static_cast<std::uint32_t>(crc32(0, crcFrom, static_cast<uInt>(4 + data.size()))));
}

// The filtered rows deflated into one zlib stream, fed a row at a time.
bool compressRows(int width, int height, const std::uint8_t* pixels, std::string& compressed) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) return false;
    const std::size_t pitch = static_cast<std::size_t>(width) * 4;
    // Each row carries one filter byte: 2 by 3 pixels make (8 + 1) * 3 = 27 bytes of input.
    // deflateBound gives room for the worst case, so the output buffer is never swapped in the
    // loop.
    compressed.resize(deflateBound(&stream, static_cast<uLong>((pitch + 1) * height)));
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = static_cast<uInt>(compressed.size());
    std::vector<std::uint8_t> row(pitch + 1);
    // Set once for all rows, as the loop writes from index 1 on.
    row[0] = kFilterUp;
    bool ok = true;
    for (int y = 0; y < height && ok; ++y) {
        const std::uint8_t* current = pixels + static_cast<std::size_t>(y) * pitch;
        // The first row's "row above" is all zeros, so it goes as it is.
        if (y == 0) {
            std::memcpy(row.data() + 1, current, pitch);
        } else {
            const std::uint8_t* above = current - pitch;
            // The difference wraps modulo 256: 3 below 5 is stored as 254, and a reader adding 5
            // gets 3 again.
            for (std::size_t i = 0; i < pitch; ++i)
                row[i + 1] = static_cast<std::uint8_t>(current[i] - above[i]);
        }
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        // Only the last row finishes the stream; the others must be taken in whole, because `row`
        // is reused for the next one.
        const int status = deflate(&stream, y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
        ok = y + 1 == height ? status == Z_STREAM_END : status == Z_OK && stream.avail_in == 0;
    }
    // Cuts the worst-case size down to the bytes really written.
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    return ok;
}

}  // namespace

bool writePng(int width, int height, const std::uint8_t* pixels, std::string& out) {
    if (width <= 0 || height <= 0 || !pixels) return false;
    std::string compressed;
    if (!compressRows(width, height, pixels, compressed)) return false;
    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    // 8 bits a channel, RGBA, deflate, adaptive filtering by row, not interlaced.
    header += std::string{8, 6, 0, 0, 0};
    std::string png(reinterpret_cast<const char*>(kSignature), sizeof(kSignature));
    // The 64 covers what surrounds the data: signature 8, IHDR 25, IDAT's frame 12 and IEND 12
    // make 57.
    png.reserve(compressed.size() + 64);
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", compressed);
    putChunk(png, "IEND", {});
    out = std::move(png);
    return true;
}

}  // namespace engine
