/*
 * Checks and reads service addresses given as "name=address" lines. addressProblem checks one
 * address in stages: scheme, no query or fragment, no user name, an optional bracketed IPv6
 * literal and port, then the host name. normalisedAddress lowercases the scheme and host and ends
 * the address with '/'. readServiceSettings applies both to each "pages" or "feed" line, keeping
 * the given defaults for keys that are absent or refused. serviceSettingsText writes the same
 * format back, with comment lines.
 */
#include "acquire/service_settings.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "acquire/downloaded_draws.h"

namespace pickora {

namespace {

constexpr std::string_view kPagesKey = "pages";
constexpr std::string_view kFeedKey = "feed";
// Longer addresses are no service addresses (and browsers refuse them too).
constexpr std::size_t kLongestAddress = 2000;

bool isAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return result;
}

// The length of "http://" or "https://" at the start, or 0.
std::size_t schemeLength(std::string_view address)
{
    const std::string head = lower(address.substr(0, 8));
    if (head.starts_with("http://"))
        return 7;
    if (head.starts_with("https://"))
        return 8;
    return 0;
}

Problem hostProblem(std::string_view host)
{
    if (host.empty())
        return "没有主机名";
    if (host.size() > 253)
        return "主机名太长";
    std::size_t labelStart = 0;
    // The loop runs one past the end, so the last label is checked too. "a..b", "-a.com" and a
    // trailing dot all leave a bad or empty label and are refused; 253 and 63 are the DNS limits.
    for (std::size_t i = 0; i <= host.size(); ++i) {
        if (i < host.size() && host[i] != '.') {
            if (!isAsciiAlnum(host[i]) && host[i] != '-')
                return "主机名中有不能用的字符";
            continue;
        }
        const std::string_view label = host.substr(labelStart, i - labelStart);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return "主机名的形式不对";
        labelStart = i + 1;
    }
    return {};
}

// The text of an IPv6 address in brackets: hex groups and colons (an IPv4 tail allowed), with
// at most one "::".
Problem ipv6Problem(std::string_view text)
{
    // Only the character set and the colons are checked. "find == rfind" allows at most one "::",
    // so "2001:db8::1" passes while "1::2::3" and ":::" are refused.
    const bool wellFormed =
        !text.empty() && text.find(':') != std::string_view::npos && text.find(":::") == text.npos
        && text.find("::") == text.rfind("::") && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.';
           });
    if (!wellFormed)
        return "IPv6 地址的形式不对";
    return {};
}

} // namespace

Problem addressProblem(std::string_view address)
{
    address = trimmed(address);
    if (address.empty())
        return "地址是空的";
    if (address.size() > kLongestAddress)
        return "地址太长（超过 " + std::to_string(kLongestAddress) + " 个字符）";
    // Bytes up to and including space, DEL and every non-ASCII byte are refused, so an address
    // must be printable ASCII.
    for (const char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7F)
            return "地址中有空格或不能用的字符";
    const std::size_t scheme = schemeLength(address);
    if (scheme == 0)
        return "地址要以 http:// 或 https:// 开头";
    std::string_view rest = address.substr(scheme);
    // The search starts after the scheme, so its "//" never counts. Without a '/', the whole rest
    // is the authority.
    if (rest.find_first_of("?#") != std::string_view::npos)
        return "地址不能带“?”或“#”后面的部分";
    const std::size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    if (authority.find('@') != std::string_view::npos)
        return "地址不能带用户名";
    // An IPv6 address stands in brackets: "[::1]" or "[2001:db8::1]:8080".
    std::string_view literal;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return "IPv6 地址少了“]”";
        // After the literal is removed, authority holds "" or ":port". A bracketed address sets
        // literal to a non-null view even when it is empty, so "[]" still reaches ipv6Problem and
        // is refused there.
        literal = authority.substr(1, close - 1);
        authority.remove_prefix(close + 1);
        if (!authority.empty() && authority.front() != ':')
            return "IPv6 地址的“]”后面只能是端口号";
    }
    const std::size_t colon = authority.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        const std::optional<std::int64_t> value = issueValue(port);
        // The port must have one to five characters and a value from 1 to 65535; ":0" and ":65536"
        // are refused.
        if (!value || port.size() > 5 || *value < 1 || *value > 65535)
            return "端口号要在 1..65535 之间";
        authority = authority.substr(0, colon);
    }
    // A bracketed literal is judged instead of the host name, which is empty by this point.
    if (literal.data() != nullptr)
        return ipv6Problem(literal);
    return hostProblem(authority);
}

std::string normalisedAddress(std::string_view address)
{
    address = trimmed(address);
    const std::size_t scheme = schemeLength(address);
    const std::string_view rest = address.substr(scheme);
    const std::size_t slash = std::min(rest.find('/'), rest.size());
    std::string result = lower(address.substr(0, scheme)) + lower(rest.substr(0, slash))
                         + std::string(rest.substr(slash));
    if (!result.ends_with('/'))
        result += '/';
    return result;
}

ServiceSettings readServiceSettings(std::string_view text, const ServiceAddresses& defaults)
{
    ServiceSettings settings{defaults, {}};
    // A leading byte order mark is skipped so the first key is not misread.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        std::string_view line = trimmed(text.substr(0, end));
        // A CR LF pair is taken as one line end. Otherwise every such line would be followed by an
        // empty line, and the numbers in the messages would be wrong.
        const bool crlf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        // min keeps the removal in range when the last line has no line end.
        text.remove_prefix(std::min(end + (crlf ? 2 : 1), text.size()));
        ++lineNumber;
        // Blank lines and '#' lines are skipped but still counted, so messages name the line as it
        // stands in the file.
        if (line.empty() || line.front() == '#')
            continue;
        const std::string where = "第 " + std::to_string(lineNumber) + " 行：";
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            settings.problems.push_back(where + "不是“名称=地址”的形式");
            continue;
        }
        // Keys are matched case-insensitively. The value is kept as written for the message and
        // normalised only when stored.
        const std::string key = lower(trimmed(line.substr(0, equals)));
        const std::string_view value = trimmed(line.substr(equals + 1));
        // A later line for the same key replaces an earlier accepted value. A refused value leaves
        // the earlier or default value in place.
        std::string* target = key == kPagesKey  ? &settings.addresses.pages
                              : key == kFeedKey ? &settings.addresses.feed
                                                : nullptr;
        if (target == nullptr) {
            settings.problems.push_back(where + "不认识的名称“" + key + "”");
            continue;
        }
        if (const Problem problem = addressProblem(value)) {
            settings.problems.push_back(where + *problem + "（" + std::string(value) + "）");
            continue;
        }
        *target = normalisedAddress(value);
    }
    return settings;
}

std::string serviceSettingsText(const ServiceAddresses& addresses)
{
    // The '#' lines are skipped by readServiceSettings, so only the two "name=value" lines are
    // read back.
    return "# 开奖服务的地址，数据下载从这里读取开奖号码。\n"
           "# pages: 开奖列表页的服务器，读取 /lottery/draw/list/<编号>?d=<日期>\n"
           "# feed:  最新开奖 XML 的服务器，读取 /static/<代码>/newlyopenlist.xml\n"
           "pages="
           + addresses.pages + "\nfeed=" + addresses.feed + "\n";
}

} // namespace pickora
