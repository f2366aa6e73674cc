#pragma once
// What a reader sees of a message box of the program: every line of its text fits the text's width (the box
// wraps none beyond it), and the text lies inside the box.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QString>

namespace qttest {

// Checks the box's text as above; returns it as the box shows it ("" when the box has no text label).
inline QString TextImKasten(QMessageBox* box) {
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    EXPECT_NE(label, nullptr);
    if (!label) return {};
    const QFontMetrics fm(label->font());
    for (const QString& zeile : label->text().split('\n'))
        EXPECT_LE(fm.horizontalAdvance(zeile), label->contentsRect().width()) << zeile.toStdString();
    const QRect imFenster(label->mapTo(box, QPoint(0, 0)), label->size());
    EXPECT_TRUE(box->rect().contains(imFenster))
        << "text " << imFenster.left() << " to " << imFenster.right() << ", box 0 to " << box->width();
    return label->text();
}

} // namespace qttest
