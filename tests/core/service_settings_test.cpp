/*
 * Tests how service addresses are checked and normalised, and how the settings text that holds
 * them is written and read. addressProblem returns nothing for an accepted address and otherwise
 * one message. normalisedAddress trims the address, lowercases the scheme and host and ends the
 * path with '/'. readServiceSettings starts from the given defaults and keeps a numbered problem
 * for each line it cannot use.
 */
#include <gtest/gtest.h>

#include "acquire/service_settings.h"

using namespace pickora;

TEST(ServiceSettings, AddressesAreCheckedAndNormalised)
{
    // The path keeps its case, while the hex digits of an IPv6 host are lowercased. The
    // scheme-and-host prefix of the last case is 29 characters, so 29 + 1971 = 2000 is accepted
    // and 2001 is refused below.
    const std::pair<std::string, std::string> usable[] = {
        {"https://kaijiang.example.com", "https://kaijiang.example.com/"},
        {" HTTP://Feed.Example.COM:8080/mirror/11x5 ", "http://feed.example.com:8080/mirror/11x5/"},
        {"http://127.0.0.1:5000/", "http://127.0.0.1:5000/"},
        {"https://localhost", "https://localhost/"},
        {"http://[::1]:8080/11x5", "http://[::1]:8080/11x5/"},
        {"https://[2001:DB8::A]", "https://[2001:db8::a]/"},
        {"http://[::ffff:192.0.2.1]/", "http://[::ffff:192.0.2.1]/"},
        {"https://kaijiang.example.com/" + std::string(1971, 'a'),
         "https://kaijiang.example.com/" + std::string(1971, 'a') + "/"},
    };
    for (const auto& [address, normalised] : usable) {
        EXPECT_EQ(addressProblem(address), std::nullopt) << address;
        EXPECT_EQ(normalisedAddress(address), normalised);
    }
    // Messages are compared exactly. Port 0, port 65536 and an empty port after ':' all get the
    // same range message, also after an IPv6 literal.
    const std::pair<std::string, std::string> refused[] = {
        {"", "地址是空的"},
        {"   ", "地址是空的"},
        {"kaijiang.example.com", "地址要以 http:// 或 https:// 开头"},
        {"ftp://kaijiang.example.com/", "地址要以 http:// 或 https:// 开头"},
        {"https://", "没有主机名"},
        {"https:///list", "没有主机名"},
        {"https://kai jiang.example.com/", "地址中有空格或不能用的字符"},
        {"https://开奖.example.com/", "地址中有空格或不能用的字符"},
        {"https://kaijiang.example.com/?d=1", "地址不能带“?”或“#”后面的部分"},
        {"https://user@kaijiang.example.com/", "地址不能带用户名"},
        {"https://kaijiang.example.com:0/", "端口号要在 1..65535 之间"},
        {"https://kaijiang.example.com:65536/", "端口号要在 1..65535 之间"},
        {"https://kaijiang.example.com:/", "端口号要在 1..65535 之间"},
        {"https://kaijiang..example.com/", "主机名的形式不对"},
        {"https://-kaijiang.example.com/", "主机名的形式不对"},
        {"https://kaijiang_1.example.com/", "主机名中有不能用的字符"},
        {"http://[::1/", "IPv6 地址少了“]”"},
        {"http://[::1]x/", "IPv6 地址的“]”后面只能是端口号"},
        {"http://[::1]:0/", "端口号要在 1..65535 之间"},
        {"http://[1:::2]/", "IPv6 地址的形式不对"},
        {"http://[1::2::3]/", "IPv6 地址的形式不对"},
        {"http://[]/", "IPv6 地址的形式不对"},
        {"http://[g::1]/", "IPv6 地址的形式不对"},
        {"https://kaijiang.example.com/" + std::string(1972, 'a'), "地址太长（超过 2000 个字符）"},
    };
    for (const auto& [address, problem] : refused)
        EXPECT_EQ(addressProblem(address), problem) << address;
}

TEST(ServiceSettings, FileReadsBackAndBadLinesKeepTheDefaults)
{
    const ServiceAddresses defaults{"https://pages.example/", "https://feed.example/"};
    const ServiceAddresses mine{"http://127.0.0.1:8080/", "https://feed.example.com/xml/"};
    // Writing an address pair and reading it back gives the same pair with no problems.
    const ServiceSettings again = readServiceSettings(serviceSettingsText(mine), defaults);
    EXPECT_EQ(again.addresses, mine);
    EXPECT_TRUE(again.problems.empty());

    // Empty text keeps both defaults and reports nothing.
    const ServiceSettings empty = readServiceSettings("", defaults);
    EXPECT_EQ(empty.addresses, defaults);
    EXPECT_TRUE(empty.problems.empty());

    // CR LF line ends and a byte order mark; the feed line is bad, so its default stays.
    const ServiceSettings mixed =
        readServiceSettings("\xEF\xBB\xBF# comment\r\n\r\n PAGES = https://Mirror.example.com "
                            "\r\nfeed=feed.example.com\r\n"
                            "colour=green\r\njust text\r\n",
                            defaults);
    // Names match regardless of case, blanks around name and value are trimmed, and the accepted
    // pages address is normalised.
    EXPECT_EQ(mixed.addresses, (ServiceAddresses{"https://mirror.example.com/", defaults.feed}));
    EXPECT_EQ(mixed.problems,
              (std::vector<std::string>{
                  "第 4 行：地址要以 http:// 或 https:// 开头（feed.example.com）",
                  "第 5 行：不认识的名称“colour”", "第 6 行：不是“名称=地址”的形式"}));
}
