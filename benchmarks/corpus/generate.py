#!/usr/bin/env python3
"""Writes urls.txt and iris.txt, the texts that the benchmarks read.

Every text is composed here from word lists written for this project; none was collected anywhere.
Hosts lie in the names and address blocks that are reserved for examples (RFC 2606, RFC 6761,
RFC 5737, RFC 3849), telephone numbers in ranges kept for fiction.

    generate.py            writes both files beside this script
    generate.py --check    writes nothing; exit 1 if a file differs from what would be written
    generate.py --folder FOLDER [--seed N] [--urls N] [--iris N]
                           writes both files into another folder, as large as is wished

The output depends on the seed, the numbers and this file alone, not on the version of Python.
"""

import argparse
import base64
import pathlib
import random
import re
import statistics
import sys
import unicodedata

SEED = 3987
URL_COUNT = 3000
IRI_COUNT = 2000


class Dice:
    """Choices built on random.random() alone, the one sequence that Python promises to keep."""

    def __init__(self, seed):
        self._random = random.Random(seed)

    def below(self, n):
        return int(self._random.random() * n)

    def between(self, low, high):
        return low + self.below(high - low + 1)

    def chance(self, probability):
        return self._random.random() < probability

    def one(self, items):
        return items[self.below(len(items))]

    def weighted(self, pairs):
        at = self._random.random() * sum(weight for weight, _ in pairs)
        for weight, item in pairs:
            at -= weight
            if at < 0:
                return item
        return pairs[-1][1]

    def some(self, items, low, high):
        """From low to high different items, in random order."""
        left = list(items)
        return [left.pop(self.below(len(left))) for _ in range(self.between(low, high))]

    def text(self, alphabet, length):
        return "".join(self.one(alphabet) for _ in range(length))

    def hex(self, length):
        return self.text("0123456789abcdef", length)

    def token(self, length):
        return self.text("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", length)

    def number(self, digits):
        return self.one("123456789") + self.text("0123456789", digits - 1)

    def uuid(self):
        return "-".join(self.hex(n) for n in (8, 4, 4, 4, 12))

    def date(self):
        return self.between(2004, 2025), self.between(1, 12), self.between(1, 28)


UNRESERVED = b"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~"


def escaped(text):
    """Every character but the unreserved ones as an escape, as in a form field (RFC 3986, 2.1)."""
    return "".join(chr(b) if b in UNRESERVED else "%%%02X" % b for b in text.encode("utf-8"))


# --- ASCII URLs ----------------------------------------------------------------------------------

SITES = """harbour westwind bluebird quietlake riverstone oakandpine
millbrook sundial-news papermoon copperkettle brightcliff-bikes hilltop-dairy
lanternfish redwagon-toys seaglass greenfield stonebridge maplecourt foxglove
tinroof-music alder larkspur nightowl-radio windowbox snowdrift pebble-inn
clocktower driftwood-surf beeswax marigold moonrise thistledown weathervane
cloudberry ironbark silverbirch saltmarsh willowpark kitefield openquarry farpoint""".split()
PREFIXES = [
    "www",
    "www",
    "www",
    "www",
    "m",
    "shop",
    "blog",
    "news",
    "docs",
    "en",
    "forum",
    "store",
    "support",
    "help",
    "my",
    "portal",
    "wiki",
    "events",
    "jobs",
    "media",
    "de",
    "fr",
]
ZONES = ["example", "example", "example", "example.com", "example.org", "example.net", "test"]
ASSET_HOSTS = [
    "cdn.{}.example",
    "static.{}.example",
    "img{}.{}.example",
    "assets.{}.example",
    "media-cache-{}.{}.example",
    "fonts.{}.example",
]

WORDS = """winter garden river bridge council budget market season guide simple kitchen wooden table
light morning train station repair history museum island coast harvest festival weather storm
warning local school library summer holiday budget travel recipe bread butter coffee green tea
mountain trail rescue quiet street music live album review interview author novel short story
public transport bicycle lane safety report annual meeting minutes open source project release
notes update security fix beginner advanced course lesson photo camera lens night sky planet
moon garden tools plant care indoor tomato apple orchard honey bee keeper wild bird watching
football league final result player transfer running marathon training plan swimming pool hours
city hall opening times parking permit house rent price index bank interest rate tax form small
business online shop order delivery return policy size chart leather boots rain jacket wool
blanket desk lamp chair set kids toys puzzle board game strategy chess opening tournament""".split()
SECTIONS = """news world politics business sport culture travel food health science technology
opinion style books film music local weather archive education property money cars""".split()
CATEGORIES = """home-garden/outdoor/furniture clothing/women/jackets clothing/men/shoes toys/wooden
electronics/audio/headphones books/fiction/crime kitchen/cookware/pans sports/cycling/helmets
office/desks beauty/skin-care pets/dogs/beds tools/hand-tools/saws food/tea/green music/vinyl/jazz
baby/strollers lighting/lamps/desk outdoor/camping/tents""".split()
BRANDS = ["northpeak", "hallow", "fennel", "brindle", "tarn", "ostler", "vireo", "kestrel", "wick"]
COLOURS = ["black", "white", "navy", "red", "olive", "sand", "grey", "teal"]
QUERIES = " ".join(
    """best hiking boots|cheap train tickets|how to repair a bike|opening hours|bread recipe
    without yeast|used cars near me|c++ string view|what time is it in tokyo|50% off|rock & roll
    |birthday gift ideas|"wooden table"|weather tomorrow|price < 100|jobs in leeds|size 42/43
    |café paris|jalapeño|münchen hbf|tee grün|año nuevo|translate "good morning"|garden shed 8x6
    |email@example.com|1 + 1 = 2|learn piano|cat #1|question?|hotels in kraków""".split()
).split("|")
CAMPAIGNS = """spring_sale newsletter_042 black_week brand_search retargeting_de autumn-launch
welcome_series loyalty abandoned_cart weekly_digest summer24 giveaway""".split()
SOURCES = ["newsletter", "search", "social", "partner", "email", "display", "affiliate", "push"]
MEDIA = ["email", "cpc", "banner", "referral", "post", "organic", "sms"]
NAMES = """anna berg david okafor lena novak miguel santos priya nair tom fischer yuki mori sara
lindqvist omar haddad julia weber ivan petrov chloe martin""".split()
EXTENSIONS = ["html", "html", "htm", "php", "aspx", "jsp", "shtml", "pdf"]
ASSETS = ["js", "css", "jpg", "jpg", "png", "webp", "woff2", "svg", "gif", "mp4", "json"]
RESOURCES = """users orders invoices products comments sessions devices messages projects issues
tickets accounts payments events locations teams files""".split()


def slug(dice, low=2, high=7, joint="-"):
    return joint.join(dice.one(WORDS) for _ in range(dice.between(low, high)))


def host(dice):
    site = dice.one(SITES) + "." + dice.one(ZONES)
    prefix = dice.weighted(
        [
            (65, dice.one(PREFIXES) + "."),
            (31, ""),
            (4, dice.one(PREFIXES) + "." + dice.one(["eu", "us-east", "stage"]) + "."),
        ]
    )
    return prefix + site


def origin(dice):
    scheme = "https" if dice.chance(0.86) else "http"
    port = ":" + dice.one(["8080", "8443", "3000", "8000", "5000"]) if dice.chance(0.015) else ""
    return scheme + "://" + host(dice) + port


def tracking(dice):
    fields = ["utm_source=" + dice.one(SOURCES), "utm_medium=" + dice.one(MEDIA)]
    if dice.chance(0.85):
        fields.append("utm_campaign=" + dice.one(CAMPAIGNS))
    if dice.chance(0.3):
        fields.append("utm_content=" + slug(dice, 1, 3, "_"))
    if dice.chance(0.2):
        fields.append("utm_term=" + "+".join(escaped(w) for w in dice.one(QUERIES).split()))
    if dice.chance(0.25):
        fields.append(dice.one(["clickid", "cid", "subid", "mailid"]) + "=" + dice.token(22))
    return "&".join(fields)


def front_page(dice):
    return origin(dice) + dice.weighted(
        [
            (7, "/"),
            (2, ""),
            (1, "/?" + tracking(dice)),
            (1, "/#" + dice.one(["top", "contact", "about", "main"])),
        ]
    )


def article(dice):
    year, month, day = dice.date()
    path = dice.weighted(
        [
            (3, "/%s/%d/%02d/%02d/%s" % (dice.one(SECTIONS), year, month, day, slug(dice, 1, 4))),
            (3, "/%s/%s-%s" % (dice.one(SECTIONS), slug(dice, 2, 4), dice.number(7))),
            (3, "/%d/%02d/%s/" % (year, month, slug(dice, 1, 4))),
            (2, "/%s/%s" % (dice.one(SECTIONS), slug(dice, 1, 4))),
            (3, "/%s.%s" % (slug(dice, 1, 2), dice.one(EXTENSIONS))),
            (
                1,
                "/%s/%s/%s.%s"
                % (dice.one(SECTIONS), year, slug(dice, 2, 4, "_"), dice.one(EXTENSIONS)),
            ),
        ]
    )
    tail = dice.weighted(
        [
            (78, ""),
            (8, "?" + tracking(dice)),
            (6, "#comments"),
            (4, "#" + slug(dice, 1, 3)),
            (4, "?page=%d" % dice.between(2, 19)),
        ]
    )
    return origin(dice) + path + tail


def product(dice):
    name = "%s-%s-%s" % (dice.one(BRANDS), slug(dice, 1, 2), dice.one(COLOURS))
    path = dice.weighted(
        [
            (4, "/%s/%s/p/%s" % (dice.one(CATEGORIES), name, dice.number(6))),
            (3, "/p/%s-%s.html" % (name, dice.number(8))),
            (2, "/products/%s" % name),
            (
                1,
                "/dp/%s/ref=sr_1_%d"
                % (dice.text("ABCDEFGHJKLMNPQRSTUVWXYZ0123456789", 10), dice.between(1, 48)),
            ),
        ]
    )
    options = dice.some(
        [
            "size=" + dice.one(["S", "M", "L", "XL", "42", "38.5"]),
            "color=" + dice.one(COLOURS),
            "variant=" + dice.number(11),
            "qty=%d" % dice.between(1, 4),
            "ref=" + dice.one(["home", "search", "reco"]),
            "currency=" + dice.one(["EUR", "USD", "PLN", "JPY"]),
        ],
        1,
        2,
    )
    tail = dice.weighted(
        [(56, ""), (30, "?" + "&".join(options)), (10, "?" + tracking(dice)), (4, "#reviews")]
    )
    return origin(dice) + path + tail


def listing(dice):
    fields = dice.some(
        [
            "sort=" + dice.one(["price_asc", "price_desc", "newest", "rating"]),
            "page=%d" % dice.between(1, 40),
            "per_page=" + dice.one(["24", "48", "96"]),
            "min_price=%d" % dice.between(1, 90),
            "max_price=%d" % dice.between(100, 900),
            "brand%5B%5D=" + dice.one(BRANDS),
            "filter.colour=" + dice.one(COLOURS),
            "in_stock=1",
            "view=" + dice.one(["grid", "list"]),
        ],
        1,
        3,
    )
    return origin(dice) + "/" + dice.one(CATEGORIES) + "?" + "&".join(fields)


def search(dice):
    words = dice.one(QUERIES).split()
    joint = dice.one(["+", "+", "%20"])
    asked = joint.join(escaped(w) for w in words)
    more = dice.some(
        [
            "hl=" + dice.one(["en", "de", "pt-BR", "zh-CN"]),
            "ie=UTF-8",
            "safe=active",
            "start=%d" % (10 * dice.between(1, 9)),
            "tbm=isch",
            "num=20",
            "client=" + dice.one(["web", "app-a", "bar"]),
            "sid=" + dice.token(16),
            "near="
            + escaped(
                "%.4f,%.4f"
                % (dice.between(-899999, 899999) / 1e4, dice.between(-1799999, 1799999) / 1e4)
            ),
        ],
        0,
        2,
    )
    path = dice.one(["/search", "/s", "/find", "/results", "/suche.php", "/catalogsearch/result/"])
    return (
        origin(dice)
        + path
        + "?"
        + "&".join([dice.one(["q", "query", "s", "k"]) + "=" + asked] + more)
    )


def api(dice):
    base = "https://api.%s.%s" % (dice.one(SITES), dice.one(ZONES))
    if dice.chance(0.08):
        base += ":" + dice.one(["8443", "9000", "444"])
    path = "/v%d/%s" % (dice.between(1, 4), dice.one(RESOURCES))
    if dice.chance(0.7):
        path += "/" + dice.weighted(
            [(3, dice.number(dice.between(3, 9))), (2, dice.uuid()), (1, "me")]
        )
        if dice.chance(0.4):
            path += "/" + dice.one(RESOURCES)
    fields = dice.some(
        [
            "limit=%d" % (10 * dice.between(1, 20)),
            "offset=%d" % (50 * dice.between(0, 40)),
            "fields=id,name,created_at",
            "expand=" + dice.one(RESOURCES),
            "filter[status]=open".replace("[", "%5B").replace("]", "%5D"),
            "since=%d-%02d-%02dT00:00:00Z" % dice.date(),
            "format=json",
            "cursor=" + base64.b64encode(dice.token(18).encode()).decode().rstrip("="),
            "key=" + dice.token(32),
            "locale=en_GB",
        ],
        0,
        2,
    )
    return base + path + ("?" + "&".join(fields) if fields else "")


def asset(dice):
    site = dice.one(SITES)
    pattern = dice.one(ASSET_HOSTS)
    name = pattern.format(*([dice.between(1, 9), site] if pattern.count("{}") == 2 else [site]))
    kind = dice.one(ASSETS)
    path = dice.weighted(
        [
            (
                4,
                "/assets/%s-%s.%s"
                % (
                    dice.one(["app", "main", "vendor", "chunk", "theme", "print"]),
                    dice.hex(dice.one([8, 8, 20])),
                    kind,
                ),
            ),
            (3, "/%s/%s/%s.%s" % (dice.hex(2), dice.hex(2), dice.hex(32), kind)),
            (
                2,
                "/uploads/%d/%02d/%s-%dx%d.%s"
                % (
                    dice.date()[0],
                    dice.date()[1],
                    slug(dice, 1, 4),
                    dice.between(2, 19) * 100,
                    dice.between(2, 12) * 90,
                    kind,
                ),
            ),
            (
                1,
                "/i/w_%d,h_%d,c_fill,q_auto/v%s/%s.%s"
                % (
                    dice.between(1, 20) * 80,
                    dice.between(1, 20) * 60,
                    dice.number(10),
                    slug(dice, 1, 3, "_"),
                    kind,
                ),
            ),
        ]
    )
    tail = dice.weighted(
        [
            (65, ""),
            (20, "?v=%d.%d.%d" % (dice.between(1, 9), dice.between(0, 20), dice.between(0, 9))),
            (10, "?" + dice.number(10)),
            (5, "?family=Inter:wght@400;700&display=swap"),
        ]
    )
    return ("https://" if dice.chance(0.93) else "http://") + name + path + tail


def redirect(dice):
    target = article(dice) if dice.chance(0.6) else product(dice)
    base = "https://%s.%s.example" % (
        dice.one(["click", "t", "go", "links", "track", "r"]),
        dice.one(SITES),
    )
    shape = dice.below(3)
    if shape == 0:
        return base + "/c?url=" + escaped(target) + "&id=" + dice.token(24)
    if shape == 1:
        return "%s/ls/click?upn=%s&redir=%s&sig=%s" % (
            base,
            dice.token(dice.between(40, 120)),
            escaped(target),
            dice.hex(40),
        )
    return base + "/r/" + dice.token(11) + "/" + escaped(target)


def pixel(dice):
    return (
        "https://stats.%s.example/collect?v=2&tid=%s&t=pageview&dl=%s&dt=%s&sr=%s&_s=%d"
        "&cid=%s.%s&z=%s"
        % (
            dice.one(SITES),
            "T-" + dice.number(8),
            escaped(article(dice)),
            escaped(slug(dice, 2, 5, " ")),
            dice.one(["1920x1080", "390x844", "2560x1440"]),
            dice.between(1, 9),
            dice.number(9),
            dice.number(10),
            dice.number(9),
        )
    )


def login(dice):
    state = dice.token(dice.between(24, 64))
    callback = escaped(
        "https://" + host(dice) + dice.one(["/callback", "/auth/oidc/return", "/login/cb"])
    )
    if dice.chance(0.5):
        return (
            "https://login.%s.example/oauth2/authorize?response_type=code&client_id=%s"
            "&redirect_uri=%s"
            "&scope=openid%%20profile%%20email&state=%s&nonce=%s"
            % (dice.one(SITES), dice.uuid(), callback, state, dice.token(20))
        )
    if dice.chance(0.5):
        return (
            "https://%s/callback#access_token=%s.%s.%s&token_type=Bearer&expires_in=3600&state=%s"
            % (
                host(dice),
                "eyJ" + dice.token(33),
                "eyJ" + dice.token(dice.between(90, 180)),
                dice.token(43),
                state,
            )
        )
    return "https://%s/account/reset?token=%s&email=%s" % (
        host(dice),
        dice.hex(64),
        escaped("%s.%s@example.com" % (dice.one(NAMES), dice.one(NAMES))),
    )


def forum(dice):
    return origin(dice) + dice.weighted(
        [
            (
                3,
                "/viewtopic.php?f=%d&t=%s&start=%d"
                % (dice.between(1, 60), dice.number(5), 15 * dice.between(0, 30)),
            ),
            (3, "/viewtopic.php?p=%s#p%s" % ((dice.number(6),) * 2)),
            (3, "/t/%s/%s/%d" % (slug(dice, 3, 8), dice.number(5), dice.between(1, 90))),
            (2, "/questions/%s/%s?rq=1" % (dice.number(7), slug(dice, 4, 8))),
            (2, "/wiki/%s_(%s)" % (slug(dice, 1, 2, "_").capitalize(), dice.one(WORDS))),
            (
                2,
                "/wiki/%s#%s"
                % (slug(dice, 1, 3, "_").capitalize(), slug(dice, 1, 2, "_").capitalize()),
            ),
            (1, "/w/index.php?title=Special:Diff/%s&oldid=%s" % (dice.number(6), dice.number(8))),
            (
                1,
                "/~%s/%s/index.html#sec%d.%d"
                % (dice.one(NAMES), dice.one(WORDS), dice.between(1, 9), dice.between(1, 9)),
            ),
        ]
    )


def code(dice):
    return "https://git.%s.example/%s/%s" % (
        dice.one(SITES),
        dice.one(NAMES),
        slug(dice, 1, 2),
    ) + dice.weighted(
        [
            (3, ""),
            (2, "/issues/%s" % dice.number(4)),
            (
                3,
                "/blob/main/src/%s/%s.cpp#L%d-L%d"
                % (
                    dice.one(WORDS),
                    slug(dice, 1, 2, "_"),
                    dice.between(1, 99),
                    dice.between(100, 400),
                ),
            ),
            (2, "/commit/" + dice.hex(40)),
            (1, "/compare/v1.%d...v2.0-rc%d?diff=split" % (dice.between(0, 9), dice.between(1, 4))),
            (
                1,
                "/releases/download/v%d.%d.%d/%s-linux-x86_64.tar.gz"
                % (dice.between(0, 9), dice.between(0, 30), dice.between(0, 9), dice.one(SITES)),
            ),
        ]
    )


def short_link(dice):
    return "https://%s.test/%s" % (
        dice.one(["go", "lnk", "u", "sh"]),
        dice.token(dice.between(5, 9)).replace("-", "x"),
    )


def map_view(dice):
    lat, lon = dice.between(-899999, 899999) / 1e4, dice.between(-1799999, 1799999) / 1e4
    return "https://maps.%s.example/" % dice.one(SITES) + dice.one(
        [
            "@%.4f,%.4f,%dz" % (lat, lon, dice.between(3, 19)),
            "#map=%d/%.4f/%.4f" % (dice.between(3, 19), lat, lon),
            "tiles/%d/%d/%d.png"
            % (dice.between(3, 19), dice.between(1, 90000), dice.between(1, 90000)),
            "dir/?api=1&origin=%.4f,%.4f&destination=%s"
            % (lat, lon, escaped(slug(dice, 2, 3, " "))),
        ]
    )


def address(dice):
    where = dice.weighted(
        [
            (4, "192.0.2.%d" % dice.between(1, 254)),
            (2, "198.51.100.%d" % dice.between(1, 254)),
            (2, "203.0.113.%d" % dice.between(1, 254)),
            (1, "127.0.0.1"),
            (2, "[2001:db8::%s]" % dice.hex(dice.between(1, 4))),
            (1, "[::1]"),
            (2, "[2001:db8:%s:%s::%s]" % (dice.hex(4), dice.hex(3), dice.hex(2))),
            (1, "[::ffff:192.0.2.%d]" % dice.between(1, 254)),
            (1, "[2001:db8:%s]" % ":".join(dice.hex(4) for _ in range(6))),
        ]
    )
    port = (
        ":" + dice.one(["80", "443", "8080", "8086", "9090", "3000", "631"])
        if dice.chance(0.6)
        else ""
    )
    path = dice.one(
        [
            "/",
            "/status",
            "/metrics",
            "/cgi-bin/config.cgi?action=show&unit=%d" % dice.between(1, 8),
            "/api/v1/query?query=up%7Bjob%3D%22node%22%7D",
            "/stream/%d" % dice.between(1, 16),
            "/setup.html#network",
        ]
    )
    return dice.one(["http", "http", "https"]) + "://" + where + port + path


def with_user(dice):
    return dice.one(
        [
            "https://%s:%s@%s/private/%s"
            % (
                dice.one(NAMES),
                escaped(dice.token(8) + "!" + dice.token(3)),
                host(dice),
                slug(dice, 1, 2),
            ),
            "ftp://anonymous:guest%%40example.org@ftp.%s.example/pub/" % dice.one(SITES),
            "ssh://git@git.%s.example:2222/%s/%s.git"
            % (dice.one(SITES), dice.one(NAMES), slug(dice, 1, 2)),
            "amqp://worker:%s@queue.%s.example:5672/%%2Fjobs" % (dice.token(12), dice.one(SITES)),
            "postgresql://app:%s@db%d.%s.example:5432/%s?sslmode=require"
            % (dice.token(16), dice.between(1, 5), dice.one(SITES), dice.one(WORDS)),
        ]
    )


def ftp(dice):
    return "ftp://ftp.%s.%s/pub/%s/%s-%d.%d.tar.gz" % (
        dice.one(SITES),
        dice.one(ZONES),
        dice.one(WORDS),
        dice.one(WORDS),
        dice.between(0, 9),
        dice.between(0, 40),
    )


def mail(dice):
    to = "%s.%s@%s.example" % (dice.one(NAMES), dice.one(NAMES), dice.one(SITES))
    tail = dice.weighted(
        [
            (4, ""),
            (3, "?subject=" + escaped(slug(dice, 2, 5, " ").capitalize())),
            (
                2,
                "?subject=%s&body=%s"
                % (
                    escaped("Re: " + slug(dice, 1, 3, " ")),
                    escaped("Hello,\r\n" + slug(dice, 5, 14, " ") + "."),
                ),
            ),
            (
                1,
                "?cc=%s%%40example.org&subject=Order%%20%%23%s" % (dice.one(NAMES), dice.number(6)),
            ),
        ]
    )
    return "mailto:" + to + tail


def urn(dice):
    return dice.one(
        [
            "urn:uuid:" + dice.uuid(),
            "urn:isbn:978" + dice.number(10),
            "urn:ietf:rfc:" + dice.number(4),
            "urn:oid:1.3.6.1.4.1.%s.%d.%d"
            % (dice.number(5), dice.between(1, 40), dice.between(1, 9)),
            "urn:example:%s:%s" % (dice.one(WORDS), dice.number(6)),
            "tag:%s,%d-%02d-%02d:%s/%s"
            % ((dice.one(SITES) + ".example",) + dice.date() + (dice.one(WORDS), dice.number(4))),
        ]
    )


def file(dice):
    return dice.one(
        [
            "file:///home/%s/Documents/%s.%s"
            % (
                dice.one(NAMES),
                escaped(slug(dice, 1, 4, " ")),
                dice.one(["pdf", "odt", "txt", "xlsx"]),
            ),
            "file:///C:/Users/%s/Pictures/%s/IMG_%s.JPG"
            % (dice.one(NAMES), dice.date()[0], dice.number(4)),
            "file:///usr/share/doc/%s/README" % slug(dice, 1, 2),
            "file://fileserver/%s/%s%%20(final).docx"
            % (dice.one(WORDS), escaped(slug(dice, 1, 3, " "))),
            "file:/var/log/%s.log" % dice.one(WORDS),
        ]
    )


def data(dice):
    if dice.chance(0.7):
        raw = bytes(dice.below(256) for _ in range(dice.between(30, 240)))
        return (
            dice.one(
                [
                    "data:image/gif;base64,",
                    "data:image/png;base64,",
                    "data:font/woff2;base64,",
                    "data:application/octet-stream;base64,",
                ]
            )
            + base64.b64encode(raw).decode()
        )
    return dice.one(
        [
            "data:,",
            "data:text/plain;charset=utf-8,",
            "data:text/html,%3Cp%3E",
            "data:image/svg+xml;utf8,",
        ]
    ) + escaped(slug(dice, 2, 12, " "))


def telephone(dice):
    return dice.one(
        [
            "tel:+1-%d-555-01%02d" % (dice.between(201, 989), dice.between(0, 99)),
            "tel:+1%d55501%02d" % (dice.between(201, 989), dice.between(0, 99)),
            "tel:+442079460%03d" % dice.between(0, 999),
            "tel:+1-800-555-01%02d;ext=%d" % (dice.between(0, 99), dice.between(10, 999)),
            "sms:+1415555%s?body=%s"
            % ("01%02d" % dice.between(0, 99), escaped(slug(dice, 2, 5, " "))),
        ]
    )


def other(dice):
    return dice.one(
        [
            "wss://live.%s.example/socket?session=%s&transport=websocket"
            % (dice.one(SITES), dice.token(20)),
            "ws://127.0.0.1:%d/ws" % dice.between(3000, 9000),
            "magnet:?xt=urn:btih:%s&dn=%s" % (dice.hex(40), escaped(slug(dice, 2, 5, " "))),
            "ldap://[2001:db8::%s]/c=GB?objectClass?one" % dice.hex(2),
            "news:comp.lang.%s" % dice.one(WORDS),
            "geo:%.4f,%.4f;u=35"
            % (dice.between(-899999, 899999) / 1e4, dice.between(-1799999, 1799999) / 1e4),
            "sip:%s@%s.example;transport=tcp" % (dice.one(NAMES), dice.one(SITES)),
            "about:blank",
            "view-source:https://%s/" % host(dice),
            "rtsp://cam%d.%s.test:554/stream%d"
            % (dice.between(1, 40), dice.one(SITES), dice.between(1, 4)),
            "irc://irc.%s.example:6697/%s" % (dice.one(SITES), dice.one(WORDS)),
        ]
    )


URL_KINDS = [
    (8, front_page),
    (28, article),
    (11, product),
    (4, listing),
    (7, search),
    (8, api),
    (11, asset),
    (2.5, redirect),
    (1.5, pixel),
    (1.5, login),
    (6, forum),
    (3.5, code),
    (1.5, short_link),
    (1.5, map_view),
    (1.5, address),
    (0.7, with_user),
    (0.7, ftp),
    (1.5, mail),
    (0.8, urn),
    (0.6, file),
    (0.4, data),
    (0.5, telephone),
    (0.8, other),
]

# --- IRIs ----------------------------------------------------------------------------------------

# For each script: labels of hosts, words of paths and queries, names of query fields and titles of
# sections. Labels are lower case where the script has cases, as a resolver would want them.
SCRIPTS = {
    "Cyrillic": (
        "пример новости почта библиотека магазин погода книги театр вокзал переводчик",
        (
            "путь статья история города зимний сад река мост рецепт хлеба музей рыба остров берег"
            " праздник расписание поездов музыка книга глава ответ вопрос каталог обувь дети школа"
            " Львів Київ їжак България град път Београд љубав ћевапи џем қазақ тілі Ленинградская"
        ),
        "запрос страница язык город сортировка",
        "часть введение итоги комментарии глава-2",
    ),
    "Greek": (
        "παράδειγμα ειδήσεις βιβλία καιρός θέατρο αγορά νησί μουσείο",
        (
            "άρθρο ιστορία της πόλης χειμερινός κήπος ποτάμι γέφυρα συνταγή ψωμί μουσείο νησί ακτή"
            " γιορτή δρομολόγια μουσική βιβλίο ερώτηση κατάλογος σχολείο Αθήνα Θεσσαλονίκη Ὅμηρος"
        ),
        "αναζήτηση σελίδα γλώσσα πόλη",
        "εισαγωγή μέρος σχόλια",
    ),
    "Arabic": (
        "مثال أخبار مكتبة سوق طقس كتب متحف",
        (
            "مقالة تاريخ المدينة حديقة الشتاء نهر جسر وصفة خبز متحف جزيرة ساحل عيد مواعيد القطارات"
            " موسيقى كتاب سؤال فهرس مدرسة القاهرة بغداد دمشق تهران کتاب‌خانه فارسی لاہور اردو"
        ),
        "بحث صفحة لغة مدينة",
        "مقدمة جزء تعليقات",
    ),
    "Hebrew": (
        "דוגמה חדשות ספרים שוק מוזיאון ספרייה",
        (
            "מאמר תולדות העיר גן חורף נהר גשר מתכון לחם מוזיאון אי חוף חג לוח רכבות מוזיקה ספר"
            " שאלה קטלוג בית-ספר ירושלים חיפה תל-אביב"
        ),
        "חיפוש עמוד שפה עיר",
        "מבוא חלק תגובות",
    ),
    "Devanagari": (
        "उदाहरण समाचार पुस्तकालय बाज़ार मौसम किताब",
        (
            "लेख इतिहास शहर सर्दी बगीचा नदी पुल रोटी विधि संग्रहालय द्वीप तट त्योहार रेलगाड़ी समय"
            " संगीत पुस्तक प्रश्न सूची विद्यालय दिल्ली मुंबई काठमाडौं मराठी हिन्दी"
        ),
        "खोज पृष्ठ भाषा शहर",
        "परिचय भाग टिप्पणी",
    ),
    "Bengali": (
        "উদাহরণ খবর বই গ্রন্থাগার",
        "প্রবন্ধ ইতিহাস শহর নদী সেতু রুটি দ্বীপ উৎসব সঙ্গীত বই প্রশ্ন তালিকা ঢাকা কলকাতা",
        "খোঁজ পাতা ভাষা",
        "ভূমিকা অংশ",
    ),
    "Tamil": (
        "உதாரணம் செய்தி நூலகம் சந்தை புத்தகம்",
        (
            "கட்டுரை வரலாறு நகரம் தோட்டம் ஆறு பாலம் சமையல் அருங்காட்சியகம் தீவு கடற்கரை திருவிழா"
            " இசை புத்தகம் கேள்வி பட்டியல் பள்ளி சென்னை மதுரை தமிழ்"
        ),
        "தேடல் பக்கம் மொழி",
        "அறிமுகம் பகுதி",
    ),
    "Thai": (
        "ตัวอย่าง ข่าว หนังสือ ตลาด ห้องสมุด",
        (
            "บทความ ประวัติ เมือง สวน แม่น้ำ สะพาน ขนมปัง พิพิธภัณฑ์ เกาะ ชายฝั่ง เทศกาล ตารางรถไฟ"
            " ดนตรี หนังสือ คำถาม รายการ โรงเรียน กรุงเทพฯ เชียงใหม่ ภาษาไทย"
        ),
        "ค้นหา หน้า ภาษา",
        "บทนำ ตอนที่๒ ความเห็น",
    ),
    "Chinese": (
        "例子 新闻 图书馆 商店 天气 书店 博物館 範例",
        (
            "文章 历史 城市 冬天的花园 河流 桥 面包 食谱 博物馆 岛屿 海岸 节日 列车时刻表 音乐 书 问题"
            " 目录 学校 北京 上海 臺北 香港 成都火锅 中文 第一章 常見問題 人工智能 𠮷野家 手机 电脑"
        ),
        "搜索 页 语言 城市 排序",
        "简介 第二部分 评论 参考文献",
    ),
    "Japanese": (
        "例え 図書館 ニュース 天気 書店 テスト 駅前食堂",
        (
            "記事 歴史 東京 大阪 京都 冬の庭 川 橋 パンの作り方 博物館 島 海岸 祭り 時刻表 音楽 本 質問"
            " カタログ 学校 日本語 ひらがな カタカナ ラーメン 北海道 お知らせ よくある質問 はじめての方へ"
        ),
        "検索 ページ 言語 並び順",
        "概要 第二章 コメント 脚注",
    ),
    "Korean": (
        "예시 뉴스 도서관 날씨 서점 시장",
        "기사 역사 도시 겨울정원 강 다리 빵만들기 박물관 섬 해안 축제 열차시간표 음악 책 질문 목록 학교 서울 부산 한국어 김치찌개 자주묻는질문",
        "검색 쪽 언어 정렬",
        "소개 제2장 댓글",
    ),
    "Georgian": (
        "მაგალითი სიახლეები წიგნები ბიბლიოთეკა",
        (
            "სტატია ისტორია ქალაქი ბაღი მდინარე ხიდი პური მუზეუმი კუნძული მუსიკა წიგნი კითხვა"
            " თბილისი ქუთაისი ქართული ხაჭაპური"
        ),
        "ძიება გვერდი ენა",
        "შესავალი ნაწილი",
    ),
    "Armenian": (
        "օրինակ լուրեր գրքեր գրադարան",
        (
            "հոդված պատմություն քաղաք այգի գետ կամուրջ հաց թանգարան կղզի երաժշտություն գիրք հարց"
            " Երևան Գյումրի հայերեն"
        ),
        "որոնում էջ լեզու",
        "ներածություն մաս",
    ),
    "Ethiopic": (
        "ምሳሌ ዜና መጽሐፍት",
        "ጽሑፍ ታሪክ ከተማ ወንዝ ድልድይ እንጀራ ሙዚየም ደሴት በዓል ሙዚቃ መጽሐፍ ጥያቄ አዲስ_አበባ አማርኛ ትግርኛ",
        "ፈልግ ገጽ ቋንቋ",
        "መግቢያ ክፍል",
    ),
    "Khmer": (
        "ឧទាហរណ៍ ព័ត៌មាន សៀវភៅ",
        "អត្ថបទ ប្រវត្តិ ទីក្រុង ទន្លេ ស្ពាន នំប៉័ង កោះ តន្ត្រី ភ្នំពេញ ភាសាខ្មែរ",
        "ស្វែងរក ទំព័រ",
        "ផ្នែក",
    ),
    "Latin": (
        (
            "bücher müller-straße café-crème señal zürich łódź malmö são-joão köln çiçek ørsted"
            " þing přístav tiếngviệt"
        ),
        (
            "über größe straßenbahn fußgängerzone jalapeño año niño corazón crème-brûlée déjà-vu"
            " naïve garçon œuvre smörgåsbord ångström rødgrød kjærlighet žluťoučký-kůň řeka příběh"
            " łąka źródło gęś árvíztűrő tükörfúrógép kırmızı şehir güneş ığdır þórr ævintýri ūdens"
            " šķērsiela tiếng-việt phở-bò đường-phố São_Paulo Zürich Kraków Reykjavík İstanbul"
            " Malmö"
        ),
        "größe straße página año město şehir",
        "einführung conclusão übersicht résumé",
    ),
    "Emoji": (
        "i❤ 🍕 ☕",
        "🍕 🍔🍟 ☕️ 🎉 🚲 🏔️ 🌧️ 👩‍💻 👨‍👩‍👧‍👦 🇯🇵 🇧🇷 ❤️ 🐈‍⬛ 🎵 ✅ 🔥🔥🔥 😀 🤷🏽‍♀️ 📚 🧵",
        "mood reaction emoji",
        "😀 ✨",
    ),
}

SCRIPT_WEIGHTS = [
    (16, "Cyrillic"),
    (16, "Chinese"),
    (14, "Japanese"),
    (8, "Korean"),
    (9, "Arabic"),
    (5, "Greek"),
    (5, "Hebrew"),
    (6, "Devanagari"),
    (2, "Bengali"),
    (4, "Tamil"),
    (5, "Thai"),
    (2, "Georgian"),
    (2, "Armenian"),
    (2, "Ethiopic"),
    (1, "Khmer"),
    (14, "Latin"),
    (4, "Emoji"),
]
# The labels that once stood for "test" in the root zone, in the scripts that had one.
TEST_LABELS = {
    "Cyrillic": "испытание",
    "Greek": "δοκιμή",
    "Arabic": "إختبار",
    "Hebrew": "טעסט",
    "Devanagari": "परीक्षा",
    "Tamil": "பரிட்சை",
    "Chinese": "测试",
    "Japanese": "テスト",
    "Korean": "테스트",
}
UNSPACED = ("Chinese", "Japanese", "Thai", "Emoji")


class Writer:
    """Composes IRIs in one script."""

    def __init__(self, dice, script):
        labels, words, fields, sections = SCRIPTS[script]
        self.dice, self.script = dice, script
        self.labels, self.words = labels.split(), words.split()
        self.fields, self.sections = fields.split(), sections.split()

    def phrase(self, low, high, joint=None):
        if joint is None:
            joint = "" if self.script in UNSPACED else self.dice.one(["-", "_", "-"])
        return joint.join(self.dice.one(self.words) for _ in range(self.dice.between(low, high)))

    def host(self):
        own = self.dice.one(self.labels)
        zone = TEST_LABELS.get(self.script, "example")
        return self.dice.weighted(
            [
                (34, host(self.dice)),
                (26, own + ".example"),
                (14, "www." + own + ".example"),
                (10, own + "." + zone),
                (8, self.dice.one(self.labels) + "." + own + ".example"),
                (5, own + ".example.org"),
                (3, own + ".example:" + self.dice.one(["8080", "8443", "81"])),
            ]
        )

    def segment(self):
        return self.dice.weighted(
            [
                (50, self.phrase(1, 3)),
                (14, self.phrase(3, 6)),
                (10, self.dice.one(self.words)),
                (12, self.dice.one(SECTIONS)),
                (6, self.dice.number(self.dice.between(2, 7))),
                (4, escaped(self.dice.one(self.words))),
                (4, self.phrase(1, 2) + "(" + self.dice.one(self.words) + ")"),
            ]
        )

    def path(self):
        year, month, day = self.dice.date()
        return self.dice.weighted(
            [
                (8, "/"),
                (30, "/" + "/".join(self.segment() for _ in range(self.dice.between(1, 3)))),
                (22, "/wiki/" + self.phrase(1, 3, "_")),
                (14, "/%d/%02d/%02d/%s" % (year, month, day, self.phrase(2, 5))),
                (10, "/%s/%s.html" % (self.dice.one(SECTIONS), self.phrase(1, 4))),
                (6, "/tag/" + self.dice.one(self.words)),
                (5, "/%s/%s/" % (self.phrase(1, 1), self.phrase(1, 3))),
                (
                    4,
                    "/files/"
                    + self.phrase(1, 3, "%20")
                    + "."
                    + self.dice.one(["pdf", "jpg", "mp3", "zip"]),
                ),
            ]
        )

    def query(self):
        pairs = self.dice.some(
            [
                self.dice.one(["q", "s", "query"]) + "=" + self.phrase(1, 3, "+"),
                self.dice.one(self.fields) + "=" + self.dice.one(self.words),
                self.dice.one(self.fields) + "=%d" % self.dice.between(1, 99),
                "title=" + self.phrase(1, 3, "%20"),
                "lang=" + self.dice.one(["ru", "el", "ar", "zh-Hant", "ja", "ko", "hi"]),
                "page=%d" % self.dice.between(1, 30),
                "ref=" + escaped(self.phrase(1, 2, "/")),
                tracking(self.dice),
            ],
            1,
            3,
        )
        return "?" + "&".join(pairs)

    def fragment(self):
        return "#" + self.dice.weighted(
            [
                (5, self.dice.one(self.sections)),
                (3, self.phrase(1, 2, "_")),
                (1, "L%d" % self.dice.between(1, 200)),
            ]
        )

    def iri(self):
        tail = self.dice.weighted(
            [
                (56, ""),
                (28, self.query()),
                (11, self.fragment()),
                (5, self.query() + self.fragment()),
            ]
        )
        web = (
            ("https://" if self.dice.chance(0.88) else "http://") + self.host() + self.path() + tail
        )
        return self.dice.weighted(
            [
                (952, web),
                (12, "//" + self.host() + self.path()),
                (12, self.path() + tail),
                (
                    6,
                    "mailto:%s@%s.example?subject=%s"
                    % (
                        self.dice.one(self.words),
                        self.dice.one(self.labels),
                        self.phrase(1, 3, "%20"),
                    ),
                ),
                (5, "urn:example:" + self.phrase(1, 3, ":")),
                (5, "file:///home/%s/%s.txt" % (self.dice.one(NAMES), self.phrase(1, 3, "%20"))),
                (
                    4,
                    "https://%s:%s@%s/"
                    % (self.dice.one(self.words), self.dice.number(4), self.host()),
                ),
                (4, "http://192.0.2.%d/%s" % (self.dice.between(1, 254), self.phrase(1, 3))),
            ]
        )


# --- Validity: RFC 3987, 2.2, as expressions -----------------------------------------------------

UCSCHAR = (
    "\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF"
    + "".join("%c-%c" % (plane << 16, (plane << 16) + 0xFFFD) for plane in range(1, 14))
    + "\U000E1000-\U000EFFFD"
)
IUNRESERVED = "A-Za-z0-9\\-._~" + UCSCHAR
SUB_DELIMS = "!$&'()*+,;="
ESCAPE = "%[0-9A-Fa-f]{2}"
PCHAR = "(?:[%s%s:@]|%s)" % (IUNRESERVED, SUB_DELIMS, ESCAPE)
NAME = "(?:[%s%s]|%s)*" % (IUNRESERVED, SUB_DELIMS, ESCAPE)
# The port must not be empty here, although RFC 3986, 3.2.3 would allow it.
SHAPE = re.compile(
    "(?:(?P<scheme>[A-Za-z][A-Za-z0-9+.\\-]*):)?"
    "(?://(?P<authority>(?:(?:[%s%s:]|%s)*@)?(?:\\[[0-9A-Fa-f:.]+\\]|%s)(?::[0-9]+)?))?"
    "(?P<path>(?:%s|/)*)"
    "(?:\\?(?P<query>(?:%s|[/?\uE000-\uF8FF\U000F0000-\U000FFFFD\U00100000-\U0010FFFD])*))?"
    "(?:#(?P<fragment>(?:%s|[/?])*))?"
    % (IUNRESERVED, SUB_DELIMS, ESCAPE, NAME, PCHAR, PCHAR, PCHAR)
)
BIDI_CONTROLS = "\u200E\u200F\u202A\u202B\u202C\u202D\u202E"  # RFC 3987, 4.1


def check(text, ascii_only):
    match = SHAPE.fullmatch(text)
    if not match:
        raise ValueError("not an IRI: " + text)
    path, authority = match["path"], match["authority"]
    if authority is not None and path and not path.startswith("/"):
        raise ValueError("path after an authority must begin with a slash: " + text)
    if authority is None and path.startswith("//"):
        raise ValueError("path begins with two slashes: " + text)
    if match["scheme"] is None and authority is None and ":" in path.split("/")[0]:
        raise ValueError("colon in the first segment: " + text)
    if ascii_only != text.isascii():
        raise ValueError("text of the wrong file: " + text)
    if not unicodedata.is_normalized("NFC", text) or any(c in text for c in BIDI_CONTROLS):
        raise ValueError("not normalised: " + text)


def collect(count, make, ascii_only):
    """The first `count` different texts that `make` gives, checked."""
    texts = {}
    while len(texts) < count:
        text = make()
        if not ascii_only and text.isascii():
            continue
        check(text, ascii_only)
        texts[text] = None
    return list(texts)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare, and write nothing")
    parser.add_argument("--folder", type=pathlib.Path, help="where to write, if not here")
    parser.add_argument("--seed", type=int, default=SEED)
    parser.add_argument("--urls", type=int, default=URL_COUNT, metavar="N", help="how many URLs")
    parser.add_argument("--iris", type=int, default=IRI_COUNT, metavar="N", help="how many IRIs")
    arguments = parser.parse_args()
    is_other = (arguments.seed, arguments.urls, arguments.iris) != (SEED, URL_COUNT, IRI_COUNT)
    if is_other and not arguments.folder:
        parser.error("other texts than the committed ones want a --folder")
    return arguments


def main():
    arguments = parse_arguments()
    folder = arguments.folder or pathlib.Path(__file__).resolve().parent
    folder.mkdir(parents=True, exist_ok=True)
    dice = Dice(arguments.seed)
    urls = collect(arguments.urls, lambda: dice.weighted(URL_KINDS)(dice), True)
    iris = collect(
        arguments.iris, lambda: Writer(dice, dice.weighted(SCRIPT_WEIGHTS)).iri(), False
    )

    stale = False
    for name, texts in (("urls.txt", urls), ("iris.txt", iris)):
        content = "".join(text + "\n" for text in texts).encode("utf-8")
        lengths = [len(text.encode("utf-8")) for text in texts]
        print(
            "%s: %d texts, %d bytes; a text has %d to %d bytes, the median is %g, the mean %.1f"
            % (
                name,
                len(texts),
                len(content),
                min(lengths),
                max(lengths),
                statistics.median(lengths),
                statistics.mean(lengths),
            )
        )
        if arguments.check:
            if (folder / name).read_bytes() != content:
                print(name + " differs from what this script writes", file=sys.stderr)
                stale = True
        else:
            (folder / name).write_bytes(content)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
