#pragma once

#include <QWidget>

#include <memory>

class IShufflerPrompts;
class QFileIconProvider;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeView;

// The one window of mixtorr: gathers the folders, the keyword and the two
// counts, runs the generation on "Create", asks before writing into the
// source folder and before existing articles are replaced, and says in its
// last line what was written and where. It may be resized; "~" in the
// typed destination is the home folder.
class CMixtorrWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CMixtorrWindow(IShufflerPrompts& prompts, QWidget* parent = nullptr);
    ~CMixtorrWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnSourceChanged(const QModelIndex& current);
    void OnDestinationChanged(const QModelIndex& current);
    void OnCreate();

private:
    QLayout* BuildOptionsRow();
    QLayout* BuildFolderColumns();
    QLabel* MakeCaption(const QString& text);
    QLabel* MakeHeading(const QString& text);
    QTreeView* MakeFolderTree(const QString& objectName);
    void RevealHome(QTreeView* tree);
    void ScrollToHome(QTreeView* tree) const;
    void FitColumnToNames(QTreeView* tree);
    void ApplyColours();
    bool ConfirmWritingIntoSource(const QString& destination);
    bool ConfirmReplace(int existing, const QString& destination);

    IShufflerPrompts& m_prompts;
    const QString m_homePath;
    // The model uses the provider until it is gone, so it is declared after it.
    std::unique_ptr<QFileIconProvider> m_pIcons;
    std::unique_ptr<QFileSystemModel> m_pFolders;
    QLineEdit* m_pKeyword = nullptr;
    QSpinBox* m_pParagraphs = nullptr;
    QSpinBox* m_pArticles = nullptr;
    QPushButton* m_pCreate = nullptr;
    QLineEdit* m_pSourcePath = nullptr;
    QLineEdit* m_pDestinationPath = nullptr;
    QTreeView* m_pSourceTree = nullptr;
    QTreeView* m_pDestinationTree = nullptr;
    QLabel* m_pStatus = nullptr;
};
