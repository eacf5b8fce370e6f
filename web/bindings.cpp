// What the page needs beside the game's C surface: the board's colours, so
// that it paints as the window does, and the file reader's size limit with
// the reader's own words.

#include "game/json_text.h"
#include "model/board_colors.h"
#include "platform/file_io.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// "#rrggbb" of a 0x00BBGGRR colour.
std::string Css(TColor color)
{
    static const char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const int shift : {0, 8, 16}) {
        const unsigned part = (color >> shift) & 0xFFu;
        text += digits[part >> 4];
        text += digits[part & 0xFu];
    }
    return text;
}

char *Owned(const std::string &text)
{
    char *copy = static_cast<char *>(std::malloc(text.size() + 1));
    if (copy)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

} // namespace

extern "C" {

// {"cell":"#a0b2f2",...}: every colour the page paints the board in.
char *kelvo_web_colors()
{
    const std::pair<const char *, TColor> colors[] = {
        {"cell", kCellColor},           {"error", kErrorColor},        {"border", kBorderColor},
        {"frame", kFrameColor},         {"circleEdge", kCircleEdgeColor}, {"black", kBlackCircleColor},
        {"white", kWhiteCircleColor},   {"line", kLineColor},          {"preview", kPreviewColor},
        {"background", kBackgroundColor}, {"hint", kHintMarkColor},    {"mistake", kMistakeMarkColor},
        {"revealed", kRevealedMarkColor}};
    std::string json = "{";
    for (const auto &[name, color] : colors)
        json += (json.size() > 1 ? "," : "") + JsonString(name) + ":" + JsonString(Css(color));
    return Owned(json + "}");
}

// {"ok":true} when a file of `bytes` bytes may be read, else the refusal
// in the words of the desktop game's reader.
char *kelvo_web_file_check(const char *name, double bytes)
{
    if (bytes <= static_cast<double>(kMaxFileBytes))
        return Owned("{\"ok\":true}");
    return Owned("{\"ok\":false,\"error\":" + JsonString(FileTooLargeText(name ? name : "")) + "}");
}

}
