// The command-line parser on texts the process tests cannot produce.
#include "CmdLine.h"
#include "State.h"
#include "UpwellTestEnv.h"

using namespace upwell;

// Feeds whole command lines to the parser as one text, so an unclosed quote or a lone dash arrives
// as typed, and checks JoinArguments, which builds such a text from separate arguments. The second
// test goes through ParseCommandLine, which leaves its result in the shared State(), so that state
// is reset before and after.
TEST(UpwellCmdLine, ParserTable)
{
    struct Row {
        const char *text;
        const char *key;
        bool present;
        const char *value;
    } rows[] = {
        {"-lan:\"C:\\my folder\" -s", "lan", true, "C:\\my folder"},
        {"-lan:\"C:\\my folder\" -s", "s", true, ""},
        {"-lan:\"C:\\no end -s", "lan", true, "C:\\no end -s"},
        {"-lan:\"C:\\no end -s", "s", false, ""},
        {"-lan:", "lan", true, ""},
        {"-LAN:Mixed", "lan", true, "Mixed"},
        {"-k:first -k:second", "k", true, "first"},
        {"/a/b", "a/b", true, ""},
        {"/a /b", "b", true, ""},
        {"-", "", false, ""},
        {"plain words", "plain", false, ""},
        {"-filter:vqg,bin -channel:indexa", "channel", true, "indexa"},
    };
    for (const Row &r : rows) {
        CCmdLineParser p;
        p.Parse(QString::fromUtf8(r.text));
        QString value;
        // A bare switch and an absent one both give an empty value; the return tells them apart.
        // After an unclosed quote the -s belongs to the lan value, so s counts as absent.
        EXPECT_EQ(p.GetValue(QLatin1String(r.key), &value), r.present) << r.text << " / " << r.key;
        EXPECT_EQ(value, QString::fromUtf8(r.value)) << r.text << " / " << r.key;
    }
    EXPECT_EQ(JoinArguments({QStringLiteral("-lan:/srv/a b"), QStringLiteral("-s")}),
              QStringLiteral("-lan:\"/srv/a b\" -s"));
}

TEST(UpwellCmdLine, FilterWordsComeInTheirFixedOrder)
{
    ResetState();
    ParseCommandLine(QStringLiteral("-filter:FASTEST,vqg -channel:IndexA,IndexB"));
    // FASTEST is kept as fast and comes after vqg although it was typed first.
    EXPECT_EQ(State().options.channelTypeFilter, (QStringList{QStringLiteral("vqg"), QStringLiteral("fast")}));
    EXPECT_TRUE(State().MatchChannelTypeFilter(QStringLiteral("FAST")));
    EXPECT_FALSE(State().MatchChannelTypeFilter(QStringLiteral("bin")));
    EXPECT_EQ(State().options.channelNameFilter, QStringLiteral("indexa,indexb"));
    ResetState();
}
