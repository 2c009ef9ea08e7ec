#include "sibling/MoxCalendar.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

using namespace moxlyr;
using namespace vcl;
using namespace vcl::testing;

namespace {

class MoxCalendarTest : public FormFixture {};

}  // namespace

TEST_F(MoxCalendarTest, PageKeysMoveByMonthAndYear)
{
    FixedClock clock(EncodeDate(2024, 3, 10));
    OnNextModal([&](TCustomForm& f) {
        Press(VK_NEXT);
        Snapshot(&f, String(MOXLYR_BINARY_DIR) + "/cal_tmp.png");
        Press(VK_RETURN);
    });
    TDateTime d = EncodeDate(2024, 2, 29);
    EXPECT_TRUE(DisplayCalendar("Select a date", d));
    EXPECT_EQ(d, EncodeDate(2024, 3, 29));
}
