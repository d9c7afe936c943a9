#include <gtest/gtest.h>

#include "plugins/help/HelpContents.h"

// The help file's topics list, read from a contents file as help files hold it or as a damaged
// one might: what reads as a topic is listed in its order and depth, the rest is passed over.
namespace {

QStringList described(const QList<HelpTopic>& topics)
{
    QStringList lines;
    for (const HelpTopic& topic : topics) {
        lines
            << QStringLiteral("%1%2 -> %3").arg(QString(topic.depth, u' '), topic.name, topic.page);
    }
    return lines;
}

TEST(HelpContents, ListsTheTopicsInOrderWithTheirDepth)
{
    const QByteArray sitemap = R"(<HTML><BODY><UL>
<LI><OBJECT type="text/sitemap"><param name="Name" value="Getting started">
    <param name="Local" value="getting_started.htm"></OBJECT>
<UL>
  <li><object type="text/sitemap"><PARAM NAME='Local' VALUE='folder\first.htm#part'>
      <param name=Name value=First></object>
  <LI><OBJECT type="text/sitemap"><param name="Name" value="A heading without a page"></OBJECT>
  <UL><LI><OBJECT type="text/sitemap"><param name="Name" value="Q &amp; A &lt;1&gt;">
      <param name="Local" value="/qa.htm"></OBJECT></UL>
</UL>
<LI><OBJECT type="text/sitemap"><param name="Local" value="nameless.htm"></OBJECT>
<LI><OBJECT type="text/sitemap"><param name="Name" value="Music"><param name="Local" value="music.htm"></OBJECT>
</UL></BODY></HTML>)";
    EXPECT_EQ(described(readHelpContents(sitemap)),
        QStringList({"Getting started -> /getting_started.htm", " First -> /folder/first.htm#part",
            " A heading without a page -> ", "  Q & A <1> -> /qa.htm", "Music -> /music.htm"}));
}

TEST(HelpContents, WhatIsNoTopicListGivesNothingAndAFloodIsCut)
{
    for (const QByteArray& junk : {QByteArray(), QByteArray("</UL></UL></OBJECT><param name"),
             QByteArray(100000, '<'), QByteArray("<OBJECT><param name=\"Name\" value=\"open")}) {
        EXPECT_TRUE(readHelpContents(junk).isEmpty()) << junk.left(40).toStdString();
    }
    // Stray list ends leave the depth at the top.
    EXPECT_EQ(described(readHelpContents("</UL></UL><OBJECT><param name=Name value=Top></OBJECT>")),
        QStringList{"Top -> "});

    QByteArray flood;
    for (int i = 0; i < kMaxHelpTopics + 10; ++i) {
        flood += "<UL><OBJECT><param name=Name value=T></OBJECT>";
    }
    const QList<HelpTopic> topics = readHelpContents(flood);
    EXPECT_EQ(topics.size(), kMaxHelpTopics);
    EXPECT_EQ(topics.last().depth, kMaxHelpTopics - 1);
}

TEST(HelpContents, NamesEndAndBlanksAreAsAsciiHasThem)
{
    // Latin-1 markup (not UTF-8): a letter beyond ASCII ends a tag's name, and a no-break space
    // is no blank before an attribute.
    EXPECT_EQ(described(readHelpContents("<OBJECT\xD6><param name=Name value=Top></OBJECT>")),
        QStringList{"Top -> "});
    EXPECT_TRUE(readHelpContents("<OBJECT><param\xA0name=Name value=Top></OBJECT>\xD6").isEmpty());
    EXPECT_TRUE(readHelpContents("<OBJECTS><param name=Name value=Top></OBJECTS>").isEmpty());
}

} // namespace
