// The read-only window of a help text: the text of the file, or, for a file that cannot be read
// (missing, a folder under its name), a notice naming it instead of an empty window.
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>

#include "DesktopFixture.h"

namespace {

using desktoptest::DesktopTest;

class DesktopTextDocumentTest : public DesktopTest {
  protected:
    // Shows the document, closing the window it opens (if any) and keeping its text.
    void show(const std::string& name) {
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                if (auto* view = dialog->findChild<QPlainTextEdit*>())
                    shown.push_back(view->toPlainText().toStdString());
                dialog->reject();
            }
        });
        closer.start(10);
        host->showTextDocument(name);
    }
    std::vector<std::string> shown;
};

TEST_F(DesktopTextDocumentTest, ShowsTheTextOfTheFile) {
    QFile file("t1c.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Tabela\r\nlinha 2\r\n");
    file.close();
    show("t1c.txt");
    EXPECT_EQ(shown, std::vector<std::string>{"Tabela\nlinha 2\n"});
    EXPECT_TRUE(notices.empty());
}

TEST_F(DesktopTextDocumentTest, AFileThatCannotBeReadIsNamedInANoticeAndNoEmptyWindowShows) {
    ASSERT_TRUE(QDir().mkpath("combmega.txt/inside"));
    for (const char* name : {"combmega.txt", "estudos.txt"}) {
        SCOPED_TRACE(name);
        shown.clear();
        notices.clear();
        show(name);
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(notices, std::vector<std::string>{
                               std::string("Erro: Não foi possível ler o arquivo ") + name + "."});
    }
}

}  // namespace
