/*
 * Holds the long hint of each MP3 panel mode and option as a compile-time string view over a
 * Japanese text wrapped in N_. Because they are inline, the header can be included in many files
 * with one definition of each.
 */
#pragma once

#include <string_view>

#include "lang/catalog.h"

// The long hints of the MP3 panel's controls, given to them by its table: what a mode or an
// option does, lines split by a line feed.
namespace korvalen::lame_hints {

inline constexpr std::string_view RadioButtonCBR =
    N_("WAVファイルを常に一定のビットレートでエンコードします。\n"
       "完成したmp3ファイルのファイルサイズが大きくなる傾向があります。");
// The doubled line feed leaves an empty line before the closing note that starts with an asterisk;
// several hints below use the same layout.
inline constexpr std::string_view RadioButtonABR =
    N_("WAVファイルのビットレートが平均的になるようにエンコードします。\n"
       "与えられたビットレートでできるだけ音質を良くしようとしますが品質は保証されません。\n"
       "\n"
       "*MP3プレイヤーによってはシークができなかったり、再生時間表示がおかしい場合があります。");
// Adjacent literals are joined at compile time, so a source break without a line feed, as here
// mid-sentence, does not break the hint's line.
inline constexpr std::string_view RadioButtonVBR =
    N_("WAVファイルの中でデータを多く必要とする箇所には多く、必要としない箇所には少なくデータを配分"
       "します。\n"
       "完成したmp3ファイルは高音質かつ適切な容量になりますが、完成するファイルサイズは予想できませ"
       "ん。\n"
       "\n"
       "*MP3プレイヤーによってはシークができなかったり、再生時間表示がおかしい場合があります。");
inline constexpr std::string_view RadioButtonVBR_OLD =
    N_("VBRの変換に従来のアルゴリズムを使用します。\n"
       "従来のアルゴリズムは音質的、速度的にも安定しています。");
inline constexpr std::string_view RadioButtonVBR_NEW =
    N_("VBRの変換に新しいアルゴリズムを使用します。\n"
       "従来のアルゴリズムと比べ変換速度が飛躍的に向上しますが\n"
       "音質の向上に関してはまだ明確な答えが出ていません。");
inline constexpr std::string_view CheckBoxLimitMin = N_(
    "LAMEは最低ビットレートを指定しても、無音部分では32kbpsを利用します。\n"
    "しかし、このオプションはそれを無効にして、ユーザーの指定した最低ビットレートを無音部分に適用"
    "します。\n"
    "\n"
    "*このオプションは低ビットレート再生をサポートしていないプレイヤーのためのものです。");
inline constexpr std::string_view CheckBoxCBR_format =
    N_("CBRで8Kbps～640Kbpsの任意ビットレート指定を可能とします。\n"
       "\n"
       "*対応しているデコーダでしか再生できません。");
// Here each line feed falls inside a sentence, so the hint breaks its lines where the literals end
// rather than between sentences.
inline constexpr std::string_view CheckBoxTagRemove =
    N_("タグ情報にはエンコードの設定等の情報が書き込まれており， この情報を\n"
       "使ってVBRに対応したプレイヤーはVBRファイルのシーク，再生時間の計\n"
       "算を可能としています。");
inline constexpr std::string_view CheckBoxISO =
    N_("エンコードするとISO MPEG企画に準拠したファイルが出力されます。\n"
       "これにより互換性が向上し一部のMP3プレイヤーで再生可能になることがあります。\n"
       "\n"
       "*ただし、ファイルサイズが若干大きくなります。");
inline constexpr std::string_view CheckBoxPsy =
    N_("心理音響モデルを使用すると、曲によっては高音部の再現性が向上する可能性があります。\n"
       "埋もれていた楽器がある程度判別できるレベルまで音が出るようになります。\n"
       "\n"
       "*ただし、変換速度が若干低下します。");
inline constexpr std::string_view ComboBoxDe_emphasis =
    N_("データにディエンファシスが必要かどうかのフラグを設定します。\n"
       "\n"
       "*大半のデコーダはこのフラグを無視するので、別のソフトウェア\n"
       "でディエンファシスをかけ、このオプションを利用せずにエンコード\n"
       "するのをお勧めします。");

}  // namespace korvalen::lame_hints
