// Qt's file dialog with the checks that a save of point files needs before it closes.
#pragma once

#include <QFileDialog>

namespace morvalis {

// In save mode the dialog stays open, saying why, on a name in a folder that does not exist
// (the conversion would stop the program on it), and asks before taking a name whose point
// extension is not the one the selected filter writes (the filter, not the name, decides the
// format). Open mode is Qt's own.
class DialogueFichierPoints final : public QFileDialog {
  Q_OBJECT

 public:
  using QFileDialog::QFileDialog;
  void accept() override;

 private:
  bool NomAcceptable();
};

// The question asked for a name ending in `.extensionTapee` saved with the filter `filtreQt`.
QString QuestionExtension(const QString& extensionTapee, const QString& filtreQt);

}  // namespace morvalis
