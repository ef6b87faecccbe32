#pragma once

// The words both windows show (UTF-8): the main window's designed texts and the guess window's,
// written once for the Qt window and the Win32 one.

namespace quillet::window_texts {

inline constexpr char kTitle[] = "Quillet 写软件找Marrowby";
inline constexpr char kLabel[] = "测试文本：";
inline constexpr char kRunButton[] = "运行";
// Seven spaces at the start, as designed.
inline constexpr char kIntroduction[] =
    "       网页上很多文本都不知道是什么加密方式，每次遇到个加密的都得问别人，或者是一个一个的试，"
    "本软件集合了众多常用文本加密解密的方式，可省掉新手们很多时间！！";

// The guess: its window's title, which is also the boxes' menu item that opens it; its list's
// columns; its buttons; what it says once a result was copied.
inline constexpr char kGuess[] = "猜测原文";
inline constexpr char kResultColumn[] = "结果";
inline constexpr char kStepsColumn[] = "步骤";
inline constexpr char kScoreColumn[] = "分数";
inline constexpr char kUseAsTestText[] = "用作测试文本";
inline constexpr char kCopyResult[] = "复制结果";
inline constexpr char kCopied[] = "已复制";

// The row of tools under the report, and what the result box's menu adds.
inline constexpr char kKeyLabel[] = "密钥：";
inline constexpr char kOpenFile[] = "打开文件…";
inline constexpr char kGbk[] = "GBK";
inline constexpr char kUtf8[] = "UTF-8";
inline constexpr char kCancel[] = "取消";
inline constexpr char kViewRow[] = "查看这一行…";
inline constexpr char kSaveRow[] = "保存这一行的结果…";
// A row or a candidate opened whole: its text, its bytes in hexadecimal, copy and save.
inline constexpr char kTextTab[] = "文本";
inline constexpr char kHexTab[] = "十六进制";
inline constexpr char kCopyText[] = "复制";
inline constexpr char kSave[] = "保存…";
inline constexpr char kClose[] = "关闭";
inline constexpr char kOpenCandidate[] = "打开…";
// A candidate's steps taken to another text.
inline constexpr char kApplySteps[] = "用于其他文本…";
inline constexpr char kApplyStepsTitle[] = "把步骤用于其他文本";
inline constexpr char kApplyStepsInput[] = "文本：";
inline constexpr char kApplyStepsResult[] = "结果：";

}  // namespace quillet::window_texts
