/*
 * Gathers draws from list pages into one item text. addLine appends '*' plus the issue for each
 * line that is exactly an issue of issueWidth_ characters. It then appends the two characters
 * after each "ball" on a line holding a ball span. drawsOfItems splits that text at '*' and reads
 * each item as an issue followed by ten digits.
 */
#include "acquire/list_page_items.h"

namespace pickora {

namespace {

constexpr std::string_view kBallSpan = "span class=\"ball";
constexpr std::string_view kBall = "ball";
// The ball's text stands this many characters after the "b" of "ball" (`ball_r">05`).
constexpr std::size_t kBallTextOffset = 8;
constexpr std::size_t kNumbersLength = 2 * kStoredNumbers;

} // namespace

void ListPageItems::addLine(std::string_view line)
{
    line = trimmed(line);
    // A line counts as an issue only if, once trimmed, it has exactly the issue width and
    // issueValue yields a value.
    if (line.size() == static_cast<std::size_t>(issueWidth_) && issueValue(line)) {
        text_ += '*';
        text_ += line;
    }
    if (line.find(kBallSpan) == std::string_view::npos)
        return;
    // Every "ball" on the line is used, including the one inside the span class. Each adds up to
    // two characters found kBallTextOffset after its 'b', if the first lies within the line.
    for (std::size_t at = line.find(kBall); at != std::string_view::npos;
         at = line.find(kBall, at + 1)) {
        if (at + kBallTextOffset < line.size())
            text_ += line.substr(at + kBallTextOffset, 2);
    }
}

void ListPageItems::addPage(std::string_view page)
{
    while (!page.empty()) {
        const std::size_t end = page.find('\n');
        addLine(page.substr(0, end));
        if (end == std::string_view::npos)
            break;
        page.remove_prefix(end + 1);
    }
}

std::vector<std::string_view> splitItems(std::string_view itemText)
{
    std::vector<std::string_view> items;
    while (true) {
        const std::size_t star = itemText.find('*');
        const std::string_view item = trimmed(itemText.substr(0, star));
        // Text before the first '*' forms an item too; empty or blank-only pieces are dropped.
        if (!item.empty())
            items.push_back(item);
        if (star == std::string_view::npos)
            return items;
        itemText.remove_prefix(star + 1);
    }
}

std::vector<DownloadedDraw> drawsOfItems(std::string_view itemText, int issueWidth)
{
    const std::vector<std::string_view> items = splitItems(itemText);
    const std::size_t width = static_cast<std::size_t>(issueWidth);
    // An issue wider than 8 drops its leading digits, so with width 10 the item "2024061201…"
    // yields the issue "24061201".
    const std::size_t century = width > 8 ? width - 8 : 0;
    std::vector<DownloadedDraw> draws;
    // Items are read last to first, so the draws come out in the reverse of page order.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const std::string_view item = *it;
        // The numbers sit right after the issue with no separators, two digits each; an item
        // shorter than the issue plus ten characters is skipped.
        if (item.size() < width + kNumbersLength)
            continue;
        const std::string_view numbers = item.substr(width, kNumbersLength);
        const std::optional<DownloadedDraw> draw =
            makeDownloadedDraw(item.substr(century, width - century),
                               {numbers.substr(0, 2), numbers.substr(2, 2), numbers.substr(4, 2),
                                numbers.substr(6, 2), numbers.substr(8, 2)});
        if (draw)
            draws.push_back(*draw);
    }
    return draws;
}

} // namespace pickora
