// A seeded random walk of real mouse clicks on whatever the user could click (every
// option and "Otra vez!" that is visible and enabled), checking after each click that the
// widgets show exactly what the control model holds. "Salir" would end the walk and "?"
// opens another window, so they are left to their own tests.

#include "form1_probe.h"
#include "message_box_closer.h"
#include "windows/qt/loaded_windows.h"

#include <QTest>
#include <random>
#include <set>

class RandomWalkTest : public QObject {
    Q_OBJECT

private slots:
    void walk_data();
    void walk();
};

void RandomWalkTest::walk_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("steps");
    QTest::newRow("seed 1") << 1U << 3000;
    QTest::newRow("seed 20240611") << 20240611U << 3000;
}

void RandomWalkTest::walk() {
    QFETCH(unsigned, seed);
    QFETCH(int, steps);

    tests::MessageBoxCloser closer;
    windows::qt::LoadedWindows loaded;
    windows::qt::Form1 form(loaded);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QList<QAbstractButton*> clickable = form.findChildren<QAbstractButton*>();
    clickable.removeIf([](const QAbstractButton* button) {
        return button->objectName() == "Command1" || button->objectName() == "acercade";
    });
    QCOMPARE(clickable.size(), qsizetype{reader::kOptionCount + 1});

    std::mt19937 random(seed);
    tests::Form1Oracle oracle;
    std::set<QString> clicked;
    std::size_t results = 0;
    for (int step = 0; step < steps; ++step) {
        QList<QAbstractButton*> offered;
        for (QAbstractButton* button : clickable) {
            if (button->isVisible() && button->isEnabled())
                offered.append(button);
        }
        QVERIFY2(!offered.isEmpty(), "nothing to click");
        std::uniform_int_distribution<qsizetype> pick(0, offered.size() - 1);
        QAbstractButton* target = offered[pick(random)];
        const QString name = target->objectName();
        const std::size_t boxesBefore = closer.seen.size();
        QTest::mouseClick(target, Qt::LeftButton);
        oracle.click(name);
        clicked.insert(name);

        const QString where = QStringLiteral("step %1, %2: ").arg(step).arg(name);
        const QStringList differences = tests::drawnDifferences(form, oracle.model());
        QVERIFY2(differences.isEmpty(), qPrintable(where + differences.join(", ")));

        // The click reached the handler of the widget clicked, not some other one.
        const reader::ControlModel& model = oracle.model();
        if (const auto option = reader::findOption(name.toStdString())) {
            QVERIFY2(model.option(*option).value, qPrintable(where + "not marked"));
            const bool tolerance = reader::kOptions[*option].band == reader::Band::Four;
            const bool rejected = closer.seen.size() > boxesBefore;
            QVERIFY2(!rejected || tolerance, qPrintable(where + "a box outside band 4"));
            if (tolerance && !rejected) {
                QVERIFY2(!model.caption(reader::ResultLabel::Labeld).empty(),
                         qPrintable(where + "no reading"));
                ++results;
            }
            if (rejected)
                QVERIFY2(model.caption(reader::ResultLabel::Labeld).empty(),
                         qPrintable(where + "panel not cleared after the box"));
        } else {
            QCOMPARE(name, QStringLiteral("otra"));
            QVERIFY2(model.option(0).enabled && model.caption(reader::ResultLabel::tol).empty(),
                     qPrintable(where + "not back at band 1"));
        }
    }
    // The walk went everywhere: every option and the reset were clicked, and readings both
    // stood and were rejected.
    QCOMPARE(clicked.size(), std::size_t{reader::kOptionCount + 1});
    QVERIFY(results > 0);
    QVERIFY(!closer.seen.empty());
}

QTEST_MAIN(RandomWalkTest)
#include "random_walk_test.moc"
