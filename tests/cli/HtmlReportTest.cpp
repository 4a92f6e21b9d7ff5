#include "HtmlReport.h"

#include <gtest/gtest.h>

namespace cable {
namespace {

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

TEST(HtmlReport, HoldsVerdictTablesAndDrawing) {
    TInputTexts texts;
    texts.Family = "АКМб";
    texts.Span = "100";
    const std::string html = RenderHtmlReport(CollectReport(texts));
    EXPECT_NE(html.find("<p class=\"verdict\">Необходимо выбрать кабель на 6кН</p>"),
              std::string::npos);
    // The walk: rows 0 and 4; the six cases of row 4 with the window's headings.
    EXPECT_NE(html.find("<td>следующий уровень</td>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>Режим: максимальный ветер и максимальный гололед</td><td>-5</td>"
                        "<td>3.99</td><td>4.79</td></tr>"),
              std::string::npos);
    EXPECT_NE(html.find("Длительно допустимая растягивающая нагрузка, кН: 4.8"), std::string::npos);
    // The stringing table from -50 to +50 °C: 21 rows, +20 °C at the requested sag of 1 m.
    EXPECT_NE(html.find("<tr><td>20</td><td>1</td>"), std::string::npos);
    EXPECT_EQ(Count(html, "<svg "), 1u);
    EXPECT_EQ(Count(html, "<path "), 6u);
    // Self-contained: nothing fetched, nothing run.
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("src="), std::string::npos);
    EXPECT_EQ(html.find("href="), std::string::npos);
}

TEST(HtmlReport, EscapesTheUsersTexts) {
    EXPECT_EQ(EscapeHtml("<script>alert('1')</script>\"><img src=x>&"),
              "&lt;script&gt;alert(&#39;1&#39;)&lt;/script&gt;&quot;&gt;&lt;img src=x&gt;&amp;");
    // A refused request has nothing to report: the note is not made.
    TInputTexts texts;
    texts.Family = "<script>alert(1)</script>";
    EXPECT_EQ(CollectReport(texts).Fault().Kind, TFaultKind::fkUnknownFamily);
}

} // namespace
} // namespace cable
