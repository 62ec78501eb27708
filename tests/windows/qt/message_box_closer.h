#pragma once

// Closes every message box the program opens, the way a user does: as the box is shown it
// notes what the box and the window behind it look like, then a QTimer::singleShot clicks
// the box's OK button from inside the box's own event loop.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <vector>

namespace tests {

struct SeenMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool hasOkButton = false;
    bool modal = false;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* parent = nullptr;
    // What the parent window had put on the screen when the box appeared: its backing
    // store, not a fresh rendering, so a panel not yet repainted shows as empty.
    QImage behind;
    // The parent's labels by object name, as they read then.
    QMap<QString, QString> labelsBehind;
};

class MessageBoxCloser : public QObject {
public:
    MessageBoxCloser() { qApp->installEventFilter(this); }
    ~MessageBoxCloser() override { qApp->removeEventFilter(this); }

    std::vector<SeenMessageBox> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box == nullptr || event->type() != QEvent::Show)
            return false;
        SeenMessageBox note;
        note.title = box->windowTitle();
        note.text = box->text();
        note.icon = box->icon();
        note.buttonCount = static_cast<int>(box->buttons().size());
        note.hasOkButton = box->button(QMessageBox::Ok) != nullptr;
        note.modal = box->isModal();
        note.modality = box->windowModality();
        note.parent = box->parentWidget();
        if (QWidget* parent = box->parentWidget(); parent && parent->isVisible()) {
            note.behind = parent->screen()->grabWindow(parent->winId()).toImage();
            for (const QLabel* label : parent->findChildren<QLabel*>())
                note.labelsBehind.insert(label->objectName(), label->text());
        }
        seen.push_back(note);

        QPointer<QMessageBox> guarded = box;
        QTimer::singleShot(0, box, [guarded] {
            if (!guarded)
                return;
            if (QAbstractButton* ok = guarded->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                guarded->done(0); // a box without OK still must not hang the test
        });
        return false;
    }
};

} // namespace tests
