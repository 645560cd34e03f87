/*
 * Builds an options dialog from a description held by a separate logic object, and keeps the two
 * in step. The constructor turns each described row into a label and a drop-down list, then
 * applies captions, tab order and shortcuts by looking the widgets up by object name. A change in
 * a list goes straight to the logic, which therefore holds the current choices when the convert
 * button asks it for a request. Visibility also follows the logic: Actualiser shows or hides the
 * window according to its state.
 */
#include "ui/frmOptionsConversion.h"

#include <QAction>

#include "ui/CadreDialogue.h"
#include "ui/SuiviFenetre.h"
#include "ui/TexteFenetre.h"

namespace morvalis {

namespace {

constexpr int kColonneBoutons = 2;


}  // namespace

frmOptionsConversion::frmOptionsConversion(DialogueOptions& logique, EtatGlobal& etat,
                                           const ServicesFenetre& services, QWidget* parent)
    : QWidget(parent),
      btnConvertir(Nommer(new QPushButton(DepuisUtf8(kLibelleConvertir), this), "btnConvertir")),
      btnAbandonner(
          Nommer(new QPushButton(DepuisUtf8(kLibelleAbandonner), this), "btnAbandonner")),
      logique_(logique),
      etat_(etat),
      services_(services),
      grille_(new QGridLayout(this)) {
  const DescriptionOptions& description = logique_.Description();
  setObjectName(DepuisUtf8(description.nom));
  PreparerCadreDialogue(*this, DepuisUtf8(description.titre),
                        QSize(description.largeur, description.hauteur));
  // The close box unloads the dialog: the next showing starts from its defaults again.
  setAttribute(Qt::WA_DeleteOnClose);
  ElargirBouton(*btnConvertir);
  ElargirBouton(*btnAbandonner);
  grille_->addWidget(btnConvertir, 0, kColonneBoutons);
  grille_->addWidget(btnAbandonner, 1, kColonneBoutons);
  grille_->setColumnStretch(1, 1);
  // Rows must exist before PreparerClavier runs, because it finds labels and lists by the object
  // names given here.
  for (std::size_t ligne = 0; ligne < description.lignes.size(); ++ligne) AjouterLigne(ligne);
  PreparerClavier(ClavierDe(description));
  connect(btnConvertir, &QPushButton::clicked, this, &frmOptionsConversion::btnConvertir_Click);
  connect(btnAbandonner, &QPushButton::clicked, this, &frmOptionsConversion::btnAbandonner_Click);
}

// The same index picks the description entry, the grid row and the logic's selection, so row 1
// shares its grid line with btnAbandonner in column 2.
void frmOptionsConversion::AjouterLigne(std::size_t ligne) {
  const LigneOptions& options = logique_.Description().lignes[ligne];
  auto* libelle = new QLabel(DepuisUtf8(options.libelle), this);
  libelle->setObjectName(DepuisUtf8(options.nomLibelle));
  auto* liste = new QComboBox(this);
  liste->setObjectName(DepuisUtf8(options.nomListe));
  const int rangee = static_cast<int>(ligne);
  grille_->addWidget(libelle, rangee, 0);
  grille_->addWidget(liste, rangee, 1);
  libelle->setBuddy(liste);
  libelles_.push_back(libelle);
  listes_.push_back(liste);
  for (const ChoixListe& choix : options.choix) liste->addItem(DepuisUtf8(choix.texte));
  liste->setCurrentIndex(static_cast<int>(logique_.Selection(ligne)));
  // Connected only after filling and preselecting: adding the first item to an empty list moves
  // its index from -1 to 0, which would otherwise overwrite the logic's selection before it is
  // read.
  connect(liste, &QComboBox::currentIndexChanged, this, [this, ligne](int rang) {
    // Qt reports -1 when nothing is selected; cast to size_t it would become a huge index.
    if (rang >= 0) logique_.Choisir(ligne, static_cast<std::size_t>(rang));
  });
}

// The captions with their access letters, the tab order, Enter and Escape, as the logic
// decides them; a plain widget has no default button of its own.
void frmOptionsConversion::PreparerClavier(const ClavierOptions& clavier) {
  const auto controle = [this](std::string_view nom) {
    return findChild<QWidget*>(DepuisUtf8(nom));
  };
  for (const LibelleClavier& libelle : clavier.libelles) {
    QWidget* cible = controle(libelle.nom);
    if (auto* etiquette = qobject_cast<QLabel*>(cible))
      etiquette->setText(DepuisUtf8(libelle.libelle));
    else if (auto* bouton = qobject_cast<QPushButton*>(cible))
      bouton->setText(DepuisUtf8(libelle.libelle));
  }
  // Links neighbours pairwise: names A, B, C give A to B, then B to C.
  for (std::size_t i = 1; i < clavier.tabulation.size(); ++i)
    setTabOrder(controle(clavier.tabulation[i - 1]), controle(clavier.tabulation[i]));
  const auto touche = [this](QList<QKeySequence> touches, QPushButton* bouton) {
    auto* action = new QAction(this);
    action->setShortcuts(touches);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, bouton, &QPushButton::click);
    addAction(action);
  };
  // Qt has separate codes for the main Return key and the keypad Enter key, so both are bound.
  touche({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
         qobject_cast<QPushButton*>(controle(clavier.parDefaut)));
  touche({QKeySequence(Qt::Key_Escape)}, qobject_cast<QPushButton*>(controle(clavier.annulation)));
  premierFocus_ = controle(clavier.premierFocus);
}

void frmOptionsConversion::Actualiser() {
  if (!logique_.EstMontre()) {
    hide();
    return;
  }
  show();
  raise();
  activateWindow();
  // Never the button last pressed: a key typed at once does not convert or abandon.
  if (premierFocus_ != nullptr) premierFocus_->setFocus(Qt::OtherFocusReason);
}

// The request is held in a local before hiding, then goes to executer_ if one is set, otherwise to
// ExecuterAvecSuivi with this dialog's parent, since the dialog itself is now hidden.
void frmOptionsConversion::btnConvertir_Click() {
  const ConversionDemandee demande = logique_.Convertir();
  hide();
  if (executer_)
    executer_(demande);
  else
    ExecuterAvecSuivi(etat_, parentWidget(), services_, demande);
}

void frmOptionsConversion::btnAbandonner_Click() {
  logique_.Abandonner();
  // Hiding is not closing, so WA_DeleteOnClose does not fire and the widget survives for a later
  // Actualiser.
  hide();
}

}  // namespace morvalis
