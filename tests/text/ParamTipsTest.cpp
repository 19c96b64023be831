// The tips table against the text table: each tip's title and pages are the
// rows that carry its number, in page order, and every tips text is used.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tables/ParamTips.h"
#include "text/TextData.h"

namespace {

// Uses the id as the row index, so it holds only while the table stands in id order.
const std::string& Label(TextData::eID a_id) {
  return TextData::kTextData()[static_cast<size_t>(a_id)].label;
}

// "Zam_Tips_Hint_20_001" -> {20, 1}.
std::pair<int, int> NumberAndPage(const std::string& a_label) {
  // Counts from the end, so the length of the prefix does not matter: the sample label has 20
  // characters, the two from index 14 are "20" and the last three are "001".
  return {std::stoi(a_label.substr(a_label.size() - 6, 2)),
          std::stoi(a_label.substr(a_label.size() - 3))};
}

TEST(ParamTips, TitlesAndPagesAreTheRowsOfTheTipsOwnNumber) {
  ASSERT_EQ(ParamTips::GetTipsNum(), 27);
  for (int32_t position = 0; position < ParamTips::GetTipsNum(); ++position) {
    const ParamTips& tip = ParamTips::Get(position);
    SCOPED_TRACE("position " + std::to_string(position));
    EXPECT_TRUE(Label(tip.m_TitleId).starts_with("Zam_Tips_Title_"));
    // A title ends in page 000, so tip 20 must name "Zam_Tips_Title_20_000". The number is
    // compared with m_Id, not with the position in the table.
    EXPECT_EQ(NumberAndPage(Label(tip.m_TitleId)), std::pair(tip.m_Id, 0));
    ASSERT_GE(tip.m_Mes.size(), 1u);
    ASSERT_LE(tip.m_Mes.size(), 3u);
    for (size_t page = 0; page < tip.m_Mes.size(); ++page) {
      EXPECT_TRUE(Label(tip.m_Mes[page].mess_id).starts_with("Zam_Tips_Hint_"));
      // Hint pages count from 000, so a page's index in m_Mes equals the last three digits of its
      // label.
      EXPECT_EQ(NumberAndPage(Label(tip.m_Mes[page].mess_id)),
                std::pair(tip.m_Id, static_cast<int>(page)));
    }
  }
}

TEST(ParamTips, EveryTipsTextBelongsToExactlyOneTipButOne) {
  std::map<std::string, int> uses;
  for (int32_t position = 0; position < ParamTips::GetTipsNum(); ++position) {
    const ParamTips& tip = ParamTips::Get(position);
    ++uses[Label(tip.m_TitleId)];
    for (const ParamTips::Mess& page : tip.m_Mes) ++uses[Label(page.mess_id)];
  }
  for (const TextData& row : TextData::kTextData()) {
    const bool hint =
        row.label.starts_with("Zam_Tips_Hint_") && !row.label.starts_with("Zam_Tips_Hint_Button");
    const bool tipsText = hint || row.label.starts_with("Zam_Tips_Title_");
    if (!tipsText) continue;
    // One hint about keeping colours together was written but belongs to no tip.
    EXPECT_EQ(uses[row.label], row.label == "Zam_Tips_Hint_13_002" ? 0 : 1) << row.label;
  }
}

TEST(ParamTips, TheFourSatanTipsAreTheOnlyOnesNeverListed) {
  int unlisted = 0;
  for (int32_t position = 0; position < ParamTips::GetTipsNum(); ++position) {
    const ParamTips& tip = ParamTips::Get(position);
    if (tip.m_ListEntry) continue;
    ++unlisted;
    EXPECT_EQ(TextData::kTextData()[static_cast<size_t>(tip.m_TitleId)].en, "Satan") << position;
  }
  // The loop checks nothing when no tip is unlisted; this count makes such a table fail.
  EXPECT_EQ(unlisted, 4);
}

}  // namespace
