// The number and money forms of the localisation. Numbers are written by hand, never through
// the C++ locale, with the locale's own separators.

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/localization/locale_manager.h"

namespace core {

namespace {

// Puts the thousands separator between groups of three, walking from the right; never right
// after a leading minus sign.
std::string groupDigits(std::string_view digits) {
    const std::string& separator = LocaleManager::mile_separator;
    std::string reversed;
    reversed.reserve(digits.size() + digits.size() / 3 * separator.size());
    size_t taken = 0;
    for (size_t i = digits.size(); i-- > 0;) {
        char c = digits[i];
        if (taken > 0 && taken % 3 == 0 && c != '-')
            reversed.append(separator.rbegin(), separator.rend());
        reversed += c;
        ++taken;
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

// Nearest whole number, halves to the even neighbour.
double roundHalfEven(double value) {
    double down = std::floor(value);
    double rest = value - down;
    if (rest > 0.5) return down + 1;
    if (rest < 0.5) return down;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

// A whole number in plain digits, however large.
std::string wholeDigits(double whole) {
    if (std::isnan(whole)) return "NaN";
    if (std::isinf(whole)) return whole > 0 ? "Infinity" : "-Infinity";
    if (whole == 0) return "0";  // no "-0"
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    return buffer;
}

// The value with exactly `decimals` digits after ".", rounded to the nearest, halves away from
// zero. Works on the exact decimal expansion of the value.
std::string fixedDigits(float value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    constexpr int kMaxDecimals = 30;
    if (decimals > kMaxDecimals) decimals = kMaxDecimals;
    constexpr int kExtra = 60;  // far beyond where a float's expansion could still matter
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals + kExtra,
                  std::fabs(static_cast<double>(value)));
    std::string text = buffer;
    size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1, decimals);
    bool up = text[point + 1 + decimals] >= '5';
    if (up) {
        size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            if (i == 0) digits.insert(digits.begin(), '1');
        }
    }
    size_t integerLength = digits.size() - decimals;
    std::string out = digits.substr(0, integerLength) + "." + digits.substr(integerLength);
    bool zero = digits.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !zero) out.insert(out.begin(), '-');
    return out;
}

}  // namespace

std::string LocaleManager::formatNumber(std::string_view digits) {
    return groupDigits(digits);
}

std::string LocaleManager::formatNumber(int64_t number) {
    return groupDigits(std::to_string(number));
}

std::string LocaleManager::formatNumber(float number, int decimals) {
    std::string written = decimals <= 0 ? wholeDigits(roundHalfEven(static_cast<double>(number)))
                                        : fixedDigits(number, decimals);
    size_t split = written.find_first_of(".,");
    if (split == std::string::npos) return groupDigits(written);
    return groupDigits(std::string_view(written).substr(0, split)) + decimal_separator +
           written.substr(split + 1);
}

std::string LocaleManager::formatNumberShort(float num, int decimals) {
    float value = num;
    const char* suffix = "";
    if (num >= 1000000000.0f) {
        value = num / 1000000000.0f;
        suffix = "B";
    } else if (num >= 1000000.0f) {
        value = num / 1000000.0f;
        suffix = "M";
    } else if (num > 1000.0f) {
        value = num / 1000.0f;
        suffix = "K";
    }
    int d = value >= 100.0f ? 0 : decimals;
    return formatNumber(value, d) + suffix;
}

std::string LocaleManager::formatMoney(float number, int decimals) {
    return money_symbol + formatNumber(number, decimals);
}

std::string LocaleManager::formatMoneyShort(float number, int decimals) {
    return money_symbol + formatNumberShort(number, decimals);
}

std::string LocaleManager::formatNumberBonus(int64_t number) {
    return std::string("(") + (number >= 0 ? "+" : "") + formatNumber(number) + ")";
}

std::string LocaleManager::formatNumberWithSymbol(float value) {
    return (value > 0 ? "+" : "") + formatNumber(value, 0);
}

std::string LocaleManager::formatNumberFromMultiplierToPercentageBonus(float number) {
    float change = (number - 1.001f) * 100.0f;  // in 32 bits, as the texts have always shown it
    float truncated = std::trunc(change);
    int64_t whole = 0;
    if (std::isfinite(truncated)) {
        constexpr float kLimit = 9.0e18f;
        whole = static_cast<int64_t>(std::fmax(-kLimit, std::fmin(kLimit, truncated)));
    }
    return (number > 1.0f ? "+" : "") + std::to_string(whole) + "%";
}

std::string LocaleManager::formatCustomVarNumber(float value, std::string_view formatstring) {
    std::string_view form = formatstring.substr(0, formatstring.find('/'));
    if (form == "i") return formatNumber(std::trunc(value), 0);
    if (form == "f") return formatNumber(value, 2);
    if (form == "m") return formatMoney(value, 0);
    if (form == "d") return "**decide how to format dates**";
    return {};
}

}  // namespace core
