#include "TextGenerator.hpp"

#include <array>
#include <string_view>

namespace reference {

namespace {

    const std::u32string delimiters = U":/?#[]@";
    const std::u32string subDelims = U"!$&'()*+,;=";
    const std::u32string letters = U"abfgvzAFGVZ";
    const std::u32string marks = U"-._~";
    const std::u32string forbidden = U"\t\n \"<>\\^`{|}\u007F";
    const std::u32string asciiHexDigits = U"0123456789abcdefABCDEF";
    const std::u32string wideHexDigits = U"\uFF10\uFF15\uFF19\uFF21\uFF26\uFF41\uFF46";
    const std::u32string wideNeighbours = U"\uFF0F\uFF1A\uFF20\uFF27\uFF40\uFF47";
    // Decimal digits of Arabic, Devanagari, Thai, mathematics and Adlam; superscripts and Roman
    // numerals are none.
    const std::u32string foreignDigits =
        U"\u0660\u0669\u0966\u0E59\uFF10\uFF19\U0001D7CE\U0001D7FF\U0001E950\u00B2\u2160\u0BF0";
    const std::u32string foreignLetters = U"\u00E9\u00DF\u0436\u05D0\u4E2D\u3042\uAC00\U00020000"
                                          U"\u0345\u2160\u24B6"; // Alphabetic, but no letters
    // Each ends in the byte of an ASCII character that has a meaning here.
    const std::u32string lowByteTwins = U"\u013A\u042F\u013F\u0423\u045B\u055D\u0540\u0425\u042E";

    // The first and last code points of the ranges that RFC 3987 allows, and of what lies between.
    const std::u32string borders =
        U"\u0080\u009F\u00A0\uD7FF\uE000\uF8FF\uF900\uFDCF\uFDD0\uFDEF\uFDF0\uFFEF\uFFF0\uFFFD"
        U"\uFFFE\uFFFF\U00010000\U0001FFFD\U0001FFFE\U0001FFFF\U00020000\U0002FFFE\U000D0000"
        U"\U000DFFFD\U000DFFFF\U000E0000\U000E0001\U000E0FFF\U000E1000\U000EFFFD\U000EFFFE"
        U"\U000F0000\U000FFFFD\U000FFFFF\U00100000\U0010FFFD\U0010FFFE\U0010FFFF";
    // No code points: surrogates, and values behind the last one.
    constexpr std::array<char32_t, 9> invalid = {
        0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0x110000, 0x7FFFFFFF, 0x80000041, 0xFFFFFF2F, 0xFFFFFFFF};

    constexpr std::u32string_view realIris[] = {
        U"http://www.example.com/",
        U"https://user:pa%20ss@example.org:8443/a/b.html?x=1&y=%C3%A9#top",
        U"https://\u043F\u0440\u0438\u043C.example/\u043F\u0443\u0442?\u0447#\u044F",
        U"http://\u4F8B\u3048.jp/\u30D1\u30B9/%E3%81%82?q=\u5024",
        U"http://[2001:db8::ff00:42:8329]:8080/index",
        U"http://[2001:db8:0:0:1:0:0:1]/",
        U"ldap://[::ffff:192.168.0.1]/c=GB?objectClass?one",
        U"telnet://192.0.2.16:80/",
        U"ftp://ftp.is.co.za/rfc/rfc1808.txt",
        U"http://[v7.a:b:c]/x",
        U"mailto:John.Doe@example.com?subject=Hi%20there",
        U"news:comp.infosystems.www.servers.unix",
        U"tel:+1-816-555-1212",
        U"urn:example:animal:ferret:nose",
        U"urn:uuid:6e8bc430-9c3a-11d9-9669-0800200c9a66",
        U"file:///C:/Program%20Files/a;b=c/d",
        U"data:text/plain;charset=utf-8,%48%65%6C%6C%6F",
        U"javascript:alert(1)",
        U"//cdn.example.net/lib.js?v=3",
        U"../../up/./down/..;p=1?query#frag",
        U"a/b:c/d@e",
        U"?only=query/with?marks",
        U"#only/fragment?",
        U"http://h%C3%B6st/p%61th%",
        U"\u0441\u0445\u0435\u043C\u0430://\u0645\u062B\u0627\u0644:80/\u05D0",
    };

} // namespace

TextGenerator::TextGenerator(std::uint64_t seed)
    : engine_(seed)
{
}

// The remainder, and not std::uniform_int_distribution, whose results differ between libraries.
std::size_t TextGenerator::below(std::size_t bound)
{
    return static_cast<std::size_t>(engine_() % bound);
}

bool TextGenerator::oneIn(std::size_t count)
{
    return below(count) == 0;
}

char32_t TextGenerator::oneOf(const std::u32string& characters)
{
    return characters[below(characters.size())];
}

/// A value that hardly occurs in an IRI, or must not occur there.
char32_t TextGenerator::unusual()
{
    switch (below(8)) {
    case 0:
        return oneOf(forbidden);
    case 1:
        return invalid[below(invalid.size())];
    case 2:
        return oneOf(foreignDigits);
    case 3:
        return oneOf(lowByteTwins);
    case 4:
        return oneOf(wideNeighbours + wideHexDigits);
    case 5:
        return static_cast<char32_t>(below(0x110000));
    default:
        return oneOf(borders);
    }
}

/// Mostly a whole percent escape, sometimes a part of one.
std::u32string TextGenerator::escape()
{
    switch (below(8)) {
    case 0:
        return U"%";
    case 1:
        return {U'%', oneOf(asciiHexDigits)};
    case 2:
        return {U'%', oneOf(asciiHexDigits), oneOf(U"gGxz:/.\uFF27\u0661")};
    case 3:
        return {U'%', oneOf(wideHexDigits), oneOf(wideHexDigits + asciiHexDigits)};
    default:
        return {U'%', oneOf(asciiHexDigits), oneOf(asciiHexDigits)};
    }
}

/// One character of a component, or an escape.
std::u32string TextGenerator::character()
{
    const std::size_t kind = below(64);
    if (kind < 28)
        return {oneOf(letters)};
    if (kind < 34)
        return {oneOf(asciiHexDigits)};
    if (kind < 38)
        return {oneOf(marks)};
    if (kind < 43)
        return {oneOf(subDelims)};
    if (kind < 50)
        return escape();
    if (kind < 56)
        return {oneOf(foreignLetters)};
    if (kind < 59)
        return {oneOf(delimiters)};
    if (kind < 61)
        return {oneOf(foreignDigits)};
    return {unusual()};
}

std::u32string TextGenerator::characters(std::size_t most)
{
    std::u32string text;
    for (std::size_t left = below(most + 1); left > 0; --left)
        text += character();
    return text;
}

/// A decimal number around 255, sometimes with leading zeros or a digit outside ASCII.
std::u32string TextGenerator::decimal()
{
    std::u32string digits(oneIn(12) ? 1 + below(2) : 0, U'0');
    for (const char digit : std::to_string(oneIn(4) ? 240 + below(30) : below(256)))
        digits += static_cast<char32_t>(digit);
    if (oneIn(24))
        digits += oneOf(foreignDigits);
    if (oneIn(32))
        digits.clear();
    return digits;
}

std::u32string TextGenerator::dottedQuad()
{
    std::u32string quad = decimal();
    for (std::size_t left = oneIn(8) ? 2 + below(3) : 3; left > 0; --left)
        quad += U'.' + decimal();
    return quad;
}

/// One group of an IPv6 address, sometimes too long or empty.
std::u32string TextGenerator::hexadecimal()
{
    std::u32string digits;
    for (std::size_t left = oneIn(32) ? below(7) : 1 + below(4); left > 0; --left)
        digits += oneOf(oneIn(16) ? wideHexDigits : asciiHexDigits);
    return digits;
}

std::u32string TextGenerator::ipLiteral()
{
    if (oneIn(6))
        return U"[v" + hexadecimal() + U'.' + characters(5) + U']';

    const std::size_t groups = oneIn(2) ? 6 + below(4) : below(9);
    const std::size_t gap = oneIn(4) ? groups + 1 : below(groups + 1);
    std::u32string text = U"[";
    for (std::size_t group = 0; group < groups; ++group) {
        if (group == gap)
            text += group == 0 ? U"::" : U":";
        text += hexadecimal();
        if (group + 1 < groups)
            text += U':';
    }
    if (gap == groups)
        text += U"::";
    if (oneIn(3))
        text += (gap == groups || oneIn(8) ? U"" : U":") + dottedQuad();
    if (!oneIn(24))
        text += U']';
    return text;
}

std::u32string TextGenerator::host()
{
    switch (below(4)) {
    case 0:
        return ipLiteral();
    case 1:
        return dottedQuad() + (oneIn(4) ? character() : U"");
    default:
        return characters(8);
    }
}

/// A reference put together from its components.
std::u32string TextGenerator::assembled()
{
    std::u32string text;
    if (!oneIn(3))
        text += scheme() + U':';
    if (!oneIn(3)) {
        text += U"//";
        if (oneIn(3))
            text += characters(6) + U'@';
        text += host();
        if (oneIn(3))
            text += U':' + port();
        if (!oneIn(4))
            text += U'/';
    }
    text += path();
    if (oneIn(3))
        text += U'?' + characters(8);
    if (oneIn(3))
        text += U'#' + characters(8);
    return text;
}

/// Changes the text in one place.
void TextGenerator::damage(std::u32string& text)
{
    const std::size_t at = below(text.size() + 1);
    const std::size_t length = below(4);
    switch (below(5)) {
    case 0:
        text.insert(at, 1, oneOf(delimiters));
        break;
    case 1:
        text.insert(at, character());
        break;
    case 2:
        text.erase(at, length);
        break;
    case 3:
        text.insert(at, text.substr(below(text.size() + 1), length));
        break;
    default:
        text.replace(at, length, 1, unusual());
    }
}

std::u32string TextGenerator::reference()
{
    std::u32string text;
    const std::size_t kind = below(8);
    if (kind == 0)
        text = characters(16);
    else if (kind < 3)
        text = realIris[below(std::size(realIris))];
    else
        text = assembled();

    while (oneIn(2))
        damage(text);
    return text;
}

std::u32string TextGenerator::path()
{
    std::u32string text = characters(4);
    for (std::size_t left = below(4); left > 0; --left)
        text += (oneIn(8) ? U"//" : U"/") + (oneIn(6) ? U".." : characters(4));
    return text;
}

std::u32string TextGenerator::escaped()
{
    std::u32string text;
    for (std::size_t left = below(8); left > 0; --left)
        text += oneIn(3) ? character() : escape();
    return text;
}

std::u32string TextGenerator::port()
{
    std::u32string digits(oneIn(8) ? below(12) : 0, U'0');
    for (std::size_t left = oneIn(16) ? below(30) : below(7); left > 0; --left)
        digits += oneOf(oneIn(24) ? foreignDigits : U"0123456789");
    if (oneIn(16))
        digits += character();
    return digits;
}

std::u32string TextGenerator::scheme()
{
    std::u32string text{oneOf(oneIn(4) ? foreignLetters : letters)};
    for (std::size_t left = below(5); left > 0; --left)
        text += oneIn(6) ? character() : std::u32string{oneOf(letters + U"019+-.\u0661\u0436")};
    return text;
}

} // namespace reference
