object DesAboutForm: TDesAboutForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'About MoxLyr'
  ClientHeight = 261
  ClientWidth = 426
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  ShowHint = True
  OnCreate = FormCreate
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 426
    Height = 41
    Align = alTop
    TabOrder = 0
    object MoxLyrLabel1: TMoxLyrLabel
      Left = 1
      Top = 1
      Width = 424
      Height = 39
      Align = alClient
      Alignment = taCenter
      AutoSize = False
      Caption = 'MoxLyr 2.2'#13#10'Data Entry Components'
      Color = clInfoBk
      Font.Color = clInfoText
      Font.Height = -16
      Font.Name = 'Arial'
      Font.Style = [fsBold]
      Layout = tlCenter
      ParentColor = False
      ParentFont = False
      WordWrap = True
    end
  end
  object PC: TPageControl
    Left = 0
    Top = 41
    Width = 426
    Height = 183
    ActivePage = AboutTS
    Align = alClient
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
    TabOrder = 1
    object AboutTS: TTabSheet
      Caption = 'About'
      object Label1: TMoxLyrLabel
        Left = 3
        Top = 5
        Width = 411
        Height = 51
        AutoSize = False
        Caption = 
          'MoxLyr is a collection of Routines & Components aimed at making' +
          ' Data Entry & Manipulation easier for Developers & their users.'
        Font.Color = clHighlight
        Font.Height = -13
        Font.Name = 'MS Sans Serif'
        Font.Style = [fsBold]
        ParentFont = False
        ShowAccelChar = False
        WordWrap = True
      end
      object MoxLyrLabel2: TMoxLyrLabel
        Left = 5
        Top = 69
        Width = 201
        Height = 16
        Caption = 'Version 2.2 for IDE 5 and 6'
        Font.Color = clHighlight
        Font.Height = -13
        Font.Name = 'MS Sans Serif'
        Font.Style = [fsBold]
        ParentFont = False
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Properties'
      object MoxLyrLabel3: TMoxLyrLabel
        Left = 10
        Top = 8
        Width = 145
        Height = 13
        Caption = 'Currency Property Editors'
        Font.Color = clHighlight
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object ThousandsCB: TCheckBox
        Left = 10
        Top = 28
        Width = 200
        Height = 17
        Hint = 'Display Thousands Separators in Object Inspector for Currency Types'
        Caption = 'Show Thousands Separators?'
        TabOrder = 0
        OnClick = ThousandsCBClick
      end
      object CurrSymbolCB: TCheckBox
        Left = 10
        Top = 53
        Width = 200
        Height = 17
        Hint = 'Show local Currency Symbol  in Object Inspector for Currency Types'
        Caption = 'Show Currency Symbol?'
        TabOrder = 1
        OnClick = CurrSymbolCBClick
      end
      object MoxHLine1: TMoxHLine
        Left = 5
        Top = 76
        Width = 406
      end
      object AllowCalcCB: TCheckBox
        Left = 10
        Top = 81
        Width = 236
        Height = 17
        Hint = 'Float types will have an optional Calculator Dialog'
        Caption = 'Allow Calculator in Float Properties?'
        TabOrder = 2
        OnClick = AllowCalcCBClick
      end
      object Label2: TLabel
        Left = 30
        Top = 99
        Width = 215
        Height = 13
        Caption = '(Change will occur next time Delphi is Started)'
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        ParentFont = False
      end
    end
  end
  object Panel2: TPanel
    Left = 0
    Top = 224
    Width = 426
    Height = 37
    Align = alBottom
    TabOrder = 2
    object LangLbl: TMoxLyrLabel
      Left = 10
      Top = 10
      Font.Style = [fsBold]
      ParentFont = False
    end
    object BitBtn1: TBitBtn
      Left = 270
      Top = 6
      Width = 75
      Height = 25
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 0
      Kind = bkOK
    end
    object BitBtn2: TBitBtn
      Left = 345
      Top = 6
      Width = 75
      Height = 25
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 1
      Kind = bkCancel
    end
  end
end
