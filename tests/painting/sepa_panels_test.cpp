// The side panels' framework: the scroll area that keeps its place across
// being disabled, and the stack of per-type pages of the mask panel.
#include "SePa_ScrollArea.h"
#include "SePa_TypeControlStack.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace
{
// A scroll area over a tall column of labels, shown so that its bar has a range.
class SePaScrollArea : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Area.resize(200, 150);
        m_Area.setWidgetResizable(true);
        auto* content = new QWidget;
        m_pLayout = new QVBoxLayout(content);
        for (int i = 0; i < 40; ++i)
            m_pLayout->addWidget(new QLabel(QStringLiteral("row %1").arg(i)));
        m_Area.setWidget(content);
        m_Area.show();
        QApplication::processEvents();
        ASSERT_GT(Bar()->maximum(), 100);
    }
    QScrollBar* Bar() { return m_Area.verticalScrollBar(); }

    CSePa_ScrollArea m_Area{nullptr};
    QVBoxLayout* m_pLayout = nullptr;
};

TEST_F(SePaScrollArea, DisablingAndEnablingKeepsThePosition)
{
    Bar()->setValue(90);
    m_Area.setEnabled(false);
    EXPECT_TRUE(m_Area.IsVisibleRegionAvailable());
    Bar()->setValue(0); // as a relayout while disabled would
    m_Area.setEnabled(true);
    EXPECT_EQ(Bar()->value(), 90);
    // The same state again changes nothing.
    Bar()->setValue(10);
    m_Area.setEnabled(true);
    EXPECT_EQ(Bar()->value(), 10);
}

TEST_F(SePaScrollArea, ChangedContentOrAPositionOutOfRangeIsNotRestored)
{
    Bar()->setValue(90);
    m_Area.setEnabled(false);
    Bar()->setRange(0, Bar()->maximum() + 60); // what taller content does to the bar
    EXPECT_FALSE(m_Area.IsVisibleRegionAvailable()) << "the content's height changed";
    Bar()->setValue(5);
    m_Area.setEnabled(true);
    EXPECT_EQ(Bar()->value(), 5);

    Bar()->setValue(Bar()->maximum());
    m_Area.StoreVisibleRegion();
    const int stored = Bar()->maximum();
    Bar()->blockSignals(true);
    Bar()->setRange(0, stored / 2); // shrinks without telling the area
    Bar()->blockSignals(false);
    Bar()->setValue(3);
    m_Area.RestoreVisibleRegion();
    EXPECT_EQ(Bar()->value(), 3);
}

TEST(SePaTypeControlStack, PagesAndTheDepthMapsEnterAndLeave)
{
    CSePa_TypeControlStack stack(nullptr);
    for (int t = 0; t < 4; ++t)
        stack.addWidget(new CSePa_TypeControlStack::CNestedTypeControl(nullptr));
    ASSERT_EQ(stack.count(), 5);
    EXPECT_EQ(stack.currentIndex(), 0);
    stack.SetCurrentIndex(1);
    EXPECT_EQ(stack.currentIndex(), 0) << "the page changes only when shown";
    stack.ShowCurrentIndex(true);
    EXPECT_EQ(stack.currentIndex(), 2);
    EXPECT_EQ(stack.currentWidget()->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    EXPECT_EQ(stack.widget(0)->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
    stack.ShowCurrentIndex(false);
    EXPECT_EQ(stack.currentIndex(), 0);

    QSignalSpy enter(&stack, &CSePa_TypeControlStack::SigEnter);
    QSignalSpy leave(&stack, &CSePa_TypeControlStack::SigLeave);
    const auto crossing = [&stack] {
        QEnterEvent in(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&stack, &in);
        QEvent out(QEvent::Leave);
        QApplication::sendEvent(&stack, &out);
    };
    for (int type : {0, 1, 2, 3}) {
        stack.SetCurrentIndex(type);
        crossing();
    }
    EXPECT_EQ(enter.size(), 1);
    EXPECT_EQ(leave.size(), 1);
}
} // namespace
