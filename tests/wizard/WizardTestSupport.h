#pragma once

// Shared by the wizard's Qt Test suites: scripted prompts, a redirected
// settings store and small file helpers.

#include "wizard/MainWizardDlg.h"
#include "wizard/Prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSettings>
#include <QStackedWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <deque>
#include <functional>

// Answers every prompt from a script and records what was asked. A picker
// with no scripted answer behaves as if the user cancelled; an unscripted
// Yes/No question gets No, an unscripted Yes/No/Cancel or Save/Discard/
// Cancel question Cancel.
class CScriptedPrompts : public IPrompts
{
public:
    void ShowMessage(QWidget* parent, const QString& text, Icon icon) override
    {
        messages << text;
        icons.push_back(icon);
        // A box owned by a disabled window could not be answered.
        answerable.push_back(!parent || parent->isEnabled());
    }
    bool AskYesNo(QWidget*, const QString& text, Icon icon) override
    {
        questions << text;
        questionIcons.push_back(icon);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    Answer AskYesNoCancel(QWidget*, const QString& text, Icon icon, Answer defaultAnswer) override
    {
        questions << text;
        questionIcons.push_back(icon);
        threeWayDefaults.push_back(defaultAnswer);
        if (threeWayAnswers.empty())
            return Answer::Cancel;
        const Answer answer = threeWayAnswers.front();
        threeWayAnswers.pop_front();
        return answer;
    }
    SaveAnswer AskSaveDiscardCancel(QWidget*, const QString& text, Icon icon) override
    {
        questions << text;
        questionIcons.push_back(icon);
        if (saveAnswers.empty())
            return SaveAnswer::Cancel;
        const SaveAnswer answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    QString ChooseFolder(QWidget*, const QString& title, const QString& startFolder) override
    {
        return Pick(title, startFolder);
    }
    QString ChooseOpenFile(QWidget*, const QString& title, const QString& startFolder, const QString& filter,
                           const QString& defaultSuffix) override
    {
        return PickFile(title, startFolder, filter, defaultSuffix);
    }
    QString ChooseSaveFile(QWidget*, const QString& title, const QString& startFolder, const QString& filter,
                           const QString& defaultSuffix) override
    {
        return PickFile(title, startFolder, filter, defaultSuffix);
    }

    // The next pickers' results, in order; the empty text means cancel.
    std::deque<QString> picks;
    std::deque<bool> answers;
    std::deque<Answer> threeWayAnswers;
    std::deque<SaveAnswer> saveAnswers;
    // What Enter would have answered, per Yes/No/Cancel question.
    std::vector<Answer> threeWayDefaults;
    QStringList messages;
    std::vector<Icon> icons;
    std::vector<bool> answerable;
    QStringList questions;
    std::vector<Icon> questionIcons;
    QStringList pickerTitles;
    QStringList pickerStarts;
    // Filter and default suffix of the file pickers only.
    QStringList pickerFilters;
    QStringList pickerSuffixes;

private:
    QString PickFile(const QString& title, const QString& startFolder, const QString& filter,
                     const QString& defaultSuffix)
    {
        pickerFilters << filter;
        pickerSuffixes << defaultSuffix;
        return Pick(title, startFolder);
    }
    QString Pick(const QString& title, const QString& startFolder)
    {
        pickerTitles << title;
        pickerStarts << startFolder;
        return Next();
    }
    QString Next()
    {
        if (picks.empty())
            return QString();
        QString pick = picks.front();
        picks.pop_front();
        return pick;
    }
};

namespace WizardTest {

// The texts of a list's rows, top to bottom.
inline QStringList Entries(const QListWidget* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

// The object name of the widget that has the focus.
inline QString Focused()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Hands the next modal window to act (gives up after 5 s).
inline void OnNextModal(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, [timer, act, deadline] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && !deadline.hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        if (modal)
            act(modal);
    });
    timer->start(10);
}

// Points the per-user settings store of this process into dir.
inline void RedirectSettings(const QTemporaryDir& dir)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
}

inline QSettings DataSection()
{
    return QSettings(QStringLiteral("Tarnwick"), QStringLiteral("Quillmere"));
}

inline void ClearSettings()
{
    QSettings settings = DataSection();
    settings.clear();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A temporary folder holding the "in" and "out" folders of a run.
class CWorkFolders
{
public:
    // Empties the folder and makes "in" and "out" again.
    bool Reset() const
    {
        QDir root(m_root.path());
        root.removeRecursively();
        return root.mkpath(QStringLiteral("in")) && root.mkpath(QStringLiteral("out"));
    }
    QString Path(const QString& name) const { return m_root.filePath(name); }
    QString In(const QString& name = QString()) const { return Path(QStringLiteral("in/") + name); }
    QString Out(const QString& name = QString()) const { return Path(QStringLiteral("out/") + name); }

private:
    QTemporaryDir m_root;
};

template <typename T>
T* Find(const QObject* parent, const char* objectName)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(objectName));
    if (!child)
        qWarning("no child named %s", objectName);
    return child;
}

// Clicks a button as a user would: on screen, where the layouts have
// placed it (a window that was never shown has no layout yet).
inline void Click(const QObject* parent, const char* objectName)
{
    auto* button = Find<QAbstractButton>(parent, objectName);
    QVERIFY(button);
    QVERIFY2(button->isEnabled(), objectName);
    QWidget* window = button->window();
    if (!window->isVisible()) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    QVERIFY2(button->isVisible(), objectName);
    // Near the left edge: a check box or radio button reacts only on its
    // box and caption, not on the empty rest of its row.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(qMin(button->width() / 2, 8), button->height() / 2));
}

// The objectName of the page the wizard shows.
inline QString ShownPage(const CMainWizardDlg& wizard)
{
    auto* area = Find<QStackedWidget>(&wizard, "pageArea");
    return area && area->currentWidget() ? area->currentWidget()->objectName() : QString();
}

// Chooses input folder and output folder on the Files page through the
// scripted pickers.
inline void ChooseFolders(CMainWizardDlg& wizard, CScriptedPrompts& prompts, const QString& input,
                          const QString& output)
{
    prompts.picks.push_back(input);
    Click(&wizard, "inputBrowse");
    prompts.picks.push_back(output);
    Click(&wizard, "outputBrowse");
}

} // namespace WizardTest
