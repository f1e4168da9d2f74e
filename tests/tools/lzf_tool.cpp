// Compresses stdin to stdout as one raw LZF stream (no header); with -d, decompresses one.
#include <lzf.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    bool decompress = argc > 1 && std::strcmp(argv[1], "-d") == 0;
    // A single argument other than -d, or more than one argument, ends here before any input is
    // read.
    if (argc > 2 || (argc == 2 && !decompress)) {
        std::cerr << "usage: lzf_tool [-d] < in > out\n";
        return 2;
    }
    std::string in((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::string out;
    // Empty input gives empty output both ways without calling the library, whose result of 0
    // means failure.
    if (!in.empty()) {
        if (decompress) {
            // The raw stream does not carry its unpacked size, so this is a first guess: 10 bytes
            // in give room for 104.
            out.resize(in.size() * 4 + 64);
            for (;;) {
                unsigned n = lzf_decompress(in.data(), in.size(), out.data(), out.size());
                if (n > 0) {
                    out.resize(n);
                    break;
                }
                // E2BIG means that the output did not fit, so a larger buffer is worth trying;
                // another error means bad data. The size limit keeps the doubling from going on
                // without end.
                if (errno != E2BIG || out.size() > in.size() * 100) {
                    std::cerr << "lzf_tool: invalid LZF data\n";
                    return 1;
                }
                out.resize(out.size() * 2);
            }
        } else {
            // Data that does not compress grows slightly, by a control byte per run of literals;
            // 3200 bytes get room for 3464.
            out.resize(in.size() + in.size() / 16 + 64);
            unsigned n = lzf_compress(in.data(), in.size(), out.data(), out.size());
            if (n == 0) {
                std::cerr << "lzf_tool: compression failed\n";
                return 1;
            }
            out.resize(n);
        }
    }
    std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
    return std::cout ? 0 : 1;
}
