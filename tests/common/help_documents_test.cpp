// The help documents as their readers see them: rendered from Markdown as the build renders them.

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// A file mask or a mark quoted in the help ("«*.rro»", "«*»") must come out of the markup as
// written: an asterisk next to bold markup is read as markup.
TEST(HelpDocuments, QuotedMasksAndMarksKeepTheirAsterisks)
{
    for (const char* name : {"help.md", "help_industry.md"}) {
        SCOPED_TRACE(name);
        QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../data/help/") +
                   QLatin1StringView(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString markdown = QString::fromUtf8(file.readAll());
        QTextDocument document;
        document.setMarkdown(markdown);
        const QString shown = document.toPlainText();

        QStringList quotes;
        static const QRegularExpression quote(u"«[^»]*»"_s);
        for (const auto& match : quote.globalMatch(markdown)) {
            const QString text = match.captured().replace(u"\\*"_s, u"*"_s);
            if (text.contains(u'*'))
                quotes << text;
        }
        EXPECT_GE(quotes.size(), 3);
        QStringList distinct = quotes;
        distinct.removeDuplicates();
        for (const QString& text : distinct)
            EXPECT_EQ(shown.count(text), quotes.count(text)) << text.toStdString();
    }
}
