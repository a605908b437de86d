    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    2                                                                           Line 3 : Total number of axial thrusts
  128            0.0000000E+00  9.7916185E+06                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap.
  2.3750240E+02  3.8000384E+08  6.2500000E-07                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  4.7413298E+02  3.7930639E+08  1.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  7.0989175E+02  3.7860893E+08  1.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  9.4477869E+02  3.7791148E+08  2.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  1.1787938E+03  3.7721402E+08  3.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  1.4119371E+03  3.7651656E+08  3.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  1.6442086E+03  3.7581911E+08  4.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  1.8756082E+03  3.7512165E+08  5.0000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  2.1061361E+03  3.7442419E+08  5.6250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  2.3357921E+03  3.7372674E+08  6.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  2.3357921E+03  3.3975158E+08  6.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  2.3357921E+03  3.1143895E+08  7.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  2.3357921E+03  2.8748211E+08  8.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  2.3357921E+03  2.6694767E+08  8.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  2.3357921E+03  2.4915116E+08  9.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  2.3357921E+03  2.3357921E+08  1.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  2.3357921E+03  2.1983926E+08  1.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  2.3357921E+03  2.0762597E+08  1.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  2.3357921E+03  1.9669828E+08  1.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  2.3357921E+03  1.8686337E+08  1.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  2.3357921E+03  1.7796511E+08  1.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  2.3357921E+03  1.6987579E+08  1.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  2.3357921E+03  1.6248989E+08  1.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  2.3357921E+03  1.5571947E+08  1.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  2.3357921E+03  1.4949069E+08  1.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  2.3357921E+03  1.4374105E+08  1.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  2.3357921E+03  1.3841731E+08  1.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  2.3357921E+03  1.3347383E+08  1.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  2.3357921E+03  1.2887129E+08  1.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  2.3357921E+03  1.2457558E+08  1.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  2.3357921E+03  1.2055701E+08  1.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  2.3357921E+03  1.1678961E+08  2.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  2.3357921E+03  1.1325053E+08  2.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  2.3357921E+03  1.0991963E+08  2.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  2.3357921E+03  1.0677907E+08  2.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  2.3357921E+03  1.0381298E+08  2.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  2.3357921E+03  1.0100723E+08  2.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  2.3357921E+03  9.8349141E+07  2.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  2.3357921E+03  9.5827369E+07  2.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  2.3357921E+03  9.1152863E+07  2.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  2.3357921E+03  8.6913195E+07  2.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  2.3357921E+03  8.3050386E+07  2.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  2.3405398E+03  7.9677952E+07  2.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  2.4390422E+03  7.9642194E+07  3.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  2.5374517E+03  7.9606328E+07  3.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  2.6357683E+03  7.9570365E+07  3.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  2.7339912E+03  7.9534289E+07  3.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  2.8321197E+03  7.9498097E+07  3.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  2.9301535E+03  7.9461789E+07  3.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  3.0280920E+03  7.9425364E+07  3.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  3.1259348E+03  7.9388821E+07  3.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  3.2236814E+03  7.9352158E+07  4.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  3.3213314E+03  7.9315377E+07  4.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  3.4188842E+03  7.9278474E+07  4.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  3.5163393E+03  7.9241450E+07  4.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  3.6136964E+03  7.9204304E+07  4.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  3.7109547E+03  7.9167034E+07  4.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  3.8081139E+03  7.9129640E+07  4.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  3.9051735E+03  7.9092121E+07  4.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  4.0021329E+03  7.9054477E+07  5.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  4.0989916E+03  7.9016705E+07  5.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  4.1957490E+03  7.8978805E+07  5.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  4.2924047E+03  7.8940777E+07  5.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  4.3889581E+03  7.8902618E+07  5.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  4.4854087E+03  7.8864329E+07  5.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  4.5817559E+03  7.8825908E+07  5.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  4.6779992E+03  7.8787354E+07  5.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  4.7741379E+03  7.8748667E+07  6.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  4.8701716E+03  7.8709845E+07  6.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  4.9660997E+03  7.8670886E+07  6.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  5.0619215E+03  7.8631791E+07  6.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  5.1576366E+03  7.8592558E+07  6.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  5.2532443E+03  7.8553185E+07  6.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  5.3487440E+03  7.8513673E+07  6.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  5.4441351E+03  7.8474019E+07  6.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  5.5394170E+03  7.8434223E+07  7.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  5.6345891E+03  7.8394283E+07  7.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  5.7296507E+03  7.8354198E+07  7.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  5.8246013E+03  7.8313968E+07  7.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  6.2032807E+03  7.8151568E+07  7.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  6.5801305E+03  7.7986732E+07  8.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  6.9515302E+03  7.7779359E+07  8.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  7.2603186E+03  7.6930528E+07  9.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  7.5165454E+03  7.5638193E+07  9.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  7.6771728E+03  7.3553751E+07  1.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  7.8328189E+03  7.1614344E+07  1.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  7.9876679E+03  6.9837533E+07  1.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  8.1416777E+03  6.8202536E+07  1.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  8.2946322E+03  6.6690510E+07  1.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  8.4193049E+03  6.5076753E+07  1.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  8.4889342E+03  6.3173464E+07  1.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  8.5496368E+03  6.1342685E+07  1.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  8.6099270E+03  5.9635858E+07  1.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  8.6695881E+03  5.8039083E+07  1.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  8.7282521E+03  5.6539285E+07  1.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  8.7865111E+03  5.5131050E+07  1.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  8.8443588E+03  5.3805985E+07  1.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  8.9017883E+03  5.2556684E+07  1.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  8.9587928E+03  5.1376590E+07  1.7437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  9.0153653E+03  5.0259876E+07  1.7937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  9.0714985E+03  4.9201348E+07  1.8437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  9.1267775E+03  4.8194204E+07  1.8937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  9.1815861E+03  4.7236456E+07  1.9437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  9.2359569E+03  4.6324549E+07  1.9937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  9.2883582E+03  4.5447624E+07  2.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  9.3368973E+03  4.4594136E+07  2.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  9.3712194E+03  4.3714143E+07  2.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  9.3958410E+03  4.2830045E+07  2.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  9.4142804E+03  4.1957796E+07  2.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  9.4292175E+03  4.1108305E+07  2.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  9.4435936E+03  4.0292666E+07  2.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  9.4571822E+03  3.9507811E+07  2.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  9.4704780E+03  3.8753874E+07  2.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  9.4835560E+03  3.8029297E+07  2.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  9.4964266E+03  3.7332389E+07  2.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  9.5089783E+03  3.6661121E+07  2.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  9.5213061E+03  3.6014396E+07  2.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  9.5334462E+03  3.5390984E+07  2.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  9.5453475E+03  3.4789421E+07  2.7437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  9.6102842E+03  3.1573829E+07  3.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  9.6680235E+03  2.8913715E+07  3.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  9.7207951E+03  2.6677997E+07  3.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  9.7691245E+03  2.4771156E+07  3.9437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  9.8135460E+03  2.3124703E+07  4.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  9.8555201E+03  2.1690278E+07  4.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  9.8951818E+03  2.0428762E+07  4.8437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  9.9301611E+03  1.9305295E+07  5.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  9.9301611E+03  1.8241398E+07  5.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  124            3.0000000E+02  1.2921566E+07                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap.
  2.3039173E+02  3.6862677E+08  6.2500000E-07                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=1
  4.6078179E+02  3.6862543E+08  1.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=2
  6.9116091E+02  3.6861915E+08  1.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=3
  9.2152362E+02  3.6860945E+08  2.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=4
  1.1518644E+03  3.6859662E+08  3.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=5
  1.3821779E+03  3.6858077E+08  3.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=6
  1.6124099E+03  3.6855082E+08  4.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=7
  1.8423388E+03  3.6846776E+08  5.0000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=8
  2.0717658E+03  3.6831392E+08  5.6250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=9
  2.3005667E+03  3.6809068E+08  6.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=10
  2.5286625E+03  3.6780545E+08  6.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=11
  2.7560018E+03  3.6746691E+08  7.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=12
  2.9825514E+03  3.6708325E+08  8.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=13
  3.2082887E+03  3.6666157E+08  8.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=14
  3.4331983E+03  3.6620782E+08  9.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=15
  3.6572697E+03  3.6572697E+08  1.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=16
  3.6572697E+03  3.4421362E+08  1.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=17
  3.6572697E+03  3.2509064E+08  1.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=18
  3.6572697E+03  3.0798061E+08  1.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=19
  3.6572697E+03  2.9258158E+08  1.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=20
  3.6572697E+03  2.7864912E+08  1.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=21
  3.6572697E+03  2.6598325E+08  1.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=22
  3.6572697E+03  2.5441876E+08  1.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=23
  3.6572697E+03  2.4381798E+08  1.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=24
  3.6572697E+03  2.3406526E+08  1.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=25
  3.6572697E+03  2.2506275E+08  1.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=26
  3.6572697E+03  2.1672709E+08  1.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=27
  3.6585545E+03  2.0906026E+08  1.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=28
  3.7211136E+03  2.0530282E+08  1.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=29
  3.7825620E+03  2.0173664E+08  1.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=30
  3.8431085E+03  1.9835399E+08  1.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=31
  3.9031328E+03  1.9515664E+08  2.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=32
  3.9620701E+03  1.9210037E+08  2.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=33
  4.0207681E+03  1.8921262E+08  2.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=34
  4.0783949E+03  1.8644091E+08  2.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=35
  4.1358142E+03  1.8381396E+08  2.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=36
  4.1924337E+03  1.8129443E+08  2.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=37
  4.2486476E+03  1.7889042E+08  2.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=38
  4.3045609E+03  1.7659737E+08  2.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=39
  4.4147162E+03  1.7228161E+08  2.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=40
  4.5232592E+03  1.6830732E+08  2.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=41
  4.6307736E+03  1.6464973E+08  2.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=42
  4.7368394E+03  1.6125411E+08  2.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=43
  4.8419298E+03  1.5810383E+08  3.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=44
  4.9461284E+03  1.5517266E+08  3.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=45
  5.0493855E+03  1.5243428E+08  3.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=46
  5.1518897E+03  1.4987316E+08  3.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=47
  5.2538433E+03  1.4747630E+08  3.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=48
  5.3548186E+03  1.4521542E+08  3.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=49
  5.4556289E+03  1.4309846E+08  3.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=50
  5.5555366E+03  1.4109299E+08  3.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=51
  5.6549803E+03  1.3919951E+08  4.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=52
  5.7542629E+03  1.3741523E+08  4.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=53
  5.8528114E+03  1.3571737E+08  4.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=54
  5.9508809E+03  1.3410436E+08  4.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=55
  6.0487932E+03  1.3257629E+08  4.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=56
  6.1465475E+03  1.3112635E+08  4.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=57
  6.2434071E+03  1.2973313E+08  4.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=58
  6.3400965E+03  1.2840702E+08  4.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=59
  6.4366316E+03  1.2714334E+08  5.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=60
  6.5330114E+03  1.2593757E+08  5.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=61
  6.6289131E+03  1.2477954E+08  5.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=62
  6.7243653E+03  1.2366649E+08  5.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=63
  6.8196657E+03  1.2260073E+08  5.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=64
  6.9148136E+03  1.2157914E+08  5.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=65
  7.0098082E+03  1.2059885E+08  5.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=66
  7.1046485E+03  1.1965724E+08  5.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=67
  7.1988678E+03  1.1874421E+08  6.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=68
  7.2929132E+03  1.1786526E+08  6.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=69
  7.3868075E+03  1.1701873E+08  6.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=70
  7.4805499E+03  1.1620272E+08  6.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=71
  7.5741397E+03  1.1541546E+08  6.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=72
  7.6675760E+03  1.1465534E+08  6.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=73
  7.7608579E+03  1.1392085E+08  6.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=74
  7.8537139E+03  1.1320669E+08  6.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=75
  7.9463215E+03  1.1251429E+08  7.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=76
  8.0387775E+03  1.1184386E+08  7.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=77
  8.1310811E+03  1.1119427E+08  7.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=78
  8.2232314E+03  1.1056446E+08  7.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=79
  8.5902823E+03  1.0822403E+08  7.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=80
  8.9541136E+03  1.0612283E+08  8.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=81
  9.3151454E+03  1.0422540E+08  8.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=82
  9.6736137E+03  1.0250187E+08  9.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=83
  1.0028902E+04  1.0091977E+08  9.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=84
  1.0339898E+04  9.9064887E+07  1.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=85
  1.0617440E+04  9.7073733E+07  1.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=86
  1.0812650E+04  9.4536828E+07  1.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=87
  1.0962448E+04  9.1832028E+07  1.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=88
  1.1109531E+04  8.9322860E+07  1.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=89
  1.1255266E+04  8.6997221E+07  1.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=90
  1.1399622E+04  8.4834399E+07  1.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=91
  1.1542211E+04  8.2814072E+07  1.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=92
  1.1679320E+04  8.0895723E+07  1.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=93
  1.1786693E+04  7.8906730E+07  1.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=94
  1.1851151E+04  7.6768592E+07  1.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=95
  1.1909366E+04  7.4725435E+07  1.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=96
  1.1964973E+04  7.2790708E+07  1.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=97
  1.2019756E+04  7.0965349E+07  1.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=98
  1.2073697E+04  6.9239839E+07  1.7437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=99
  1.2126776E+04  6.7605720E+07  1.7937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=100
  1.2178568E+04  6.6053250E+07  1.8437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=101
  1.2228439E+04  6.4572613E+07  1.8937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=102
  1.2277319E+04  6.3163055E+07  1.9437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=103
  1.2325320E+04  6.1819787E+07  1.9937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=104
  1.2372403E+04  6.0537753E+07  2.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=105
  1.2418651E+04  5.9312959E+07  2.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=106
  1.2464021E+04  5.8141207E+07  2.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=107
  1.2508455E+04  5.7018600E+07  2.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=108
  1.2551445E+04  5.5939586E+07  2.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=109
  1.2593905E+04  5.4905309E+07  2.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=110
  1.2635555E+04  5.3911703E+07  2.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=111
  1.2676642E+04  5.2957250E+07  2.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=112
  1.2717124E+04  5.2039383E+07  2.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=113
  1.2753342E+04  5.1141223E+07  2.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=114
  1.2786975E+04  5.0268205E+07  2.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=115
  1.2811969E+04  4.9395544E+07  2.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=116
  1.2833179E+04  4.8541575E+07  2.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=117
  1.2847006E+04  4.7691902E+07  2.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=118
  1.2858517E+04  4.6864755E+07  2.7437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=119
  1.2910002E+04  4.2414790E+07  3.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=120
  1.2952813E+04  3.8737384E+07  3.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=121
  1.2983061E+04  3.5631041E+07  3.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=122
  1.3003722E+04  3.2972986E+07  3.9437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=123
  1.3003722E+04  3.0642054E+07  4.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=124
    0                                                                           Line 6 : number of output p-y curves
    2  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  6.7124809E-02 -1.1719139E-06  2.0000000E+04 -1.4223469E+02  3.8000384E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E+00  6.3862485E-02  1.1743978E+05  1.9133558E+04 -1.4657938E+02  3.8000384E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+01  6.0611286E-02  2.2960269E+05  1.8241767E+04 -1.5068407E+02  3.8000384E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+01  5.7381838E-02  3.3634098E+05  1.7326104E+04 -1.5453699E+02  3.7959286E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+01  5.4184289E-02  4.3751594E+05  1.6388114E+04 -1.5812646E+02  3.7936488E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+01  5.1028258E-02  5.3299835E+05  1.5429412E+04 -1.6144090E+02  3.7907416E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+01  4.7922845E-02  6.2266889E+05  1.4451683E+04 -1.6446879E+02  3.7880516E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+01  4.4876607E-02  7.0641854E+05  1.3456680E+04 -1.6719869E+02  3.7861582E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+01  4.1897538E-02  7.8414905E+05  1.2446227E+04 -1.6961921E+02  3.7834297E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+01  3.8993083E-02  8.5577326E+05  1.1422212E+04 -1.7171902E+02  3.7813044E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+01  3.6170101E-02  9.2121559E+05  1.0386594E+04 -1.7348684E+02  3.7796531E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+01  3.3434862E-02  9.8041239E+05  9.3413996E+03 -1.7491138E+02  3.7778360E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+01  3.0793050E-02  1.0333124E+06  8.2887214E+03 -1.7598135E+02  3.7761015E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+01  2.8249749E-02  1.0798771E+06  7.2307211E+03 -1.7668542E+02  3.7747166E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+01  2.5809438E-02  1.1200810E+06  6.1696284E+03 -1.7701216E+02  3.7736142E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+01  2.3475982E-02  1.1539126E+06  5.1077420E+03 -1.7694998E+02  3.7727465E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+01  2.1252634E-02  1.1813739E+06  4.0474309E+03 -1.7648706E+02  3.7720480E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+02  1.9142035E-02  1.2024818E+06  2.9911361E+03 -1.7561120E+02  3.7713070E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+02  1.7146221E-02  1.2172676E+06  1.9413733E+03 -1.7430973E+02  3.7708035E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+02  1.5266621E-02  1.2257782E+06  9.0073625E+02 -1.7256929E+02  3.7705192E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+02  1.3504055E-02  1.2280764E+06 -1.2809819E+02 -1.7037552E+02  3.7704431E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+02  1.1858745E-02  1.2242411E+06 -1.1423628E+03 -1.6771269E+02  3.7705703E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+02  1.0330321E-02  1.2143681E+06 -2.1391904E+03 -1.6456316E+02  3.7709014E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+02  8.9178306E-03  1.1985708E+06 -3.1155995E+03 -1.6090656E+02  3.7714426E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+02  7.6197485E-03  1.1769809E+06 -4.0684752E+03 -1.5671867E+02  3.7721839E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+02  6.4339920E-03  1.1497491E+06 -4.9945403E+03 -1.5196968E+02  3.7728508E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+02  5.3579430E-03  1.1170464E+06 -5.8903141E+03 -1.4662159E+02  3.7736950E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+02  4.3884571E-03  1.0790653E+06 -6.7520506E+03 -1.4062390E+02  3.7747402E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+02  3.5218824E-03  1.0360218E+06 -7.5756418E+03 -1.3390651E+02  3.7760182E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+02  2.7540806E-03  9.8815761E+05 -8.3564626E+03 -1.2636709E+02  3.7775712E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+02  2.0804496E-03  9.3574422E+05 -9.0891050E+03 -1.1784704E+02  3.7793186E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+02  1.4959531E-03  8.7908834E+05 -9.7668890E+03 -1.0808093E+02  3.7806885E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+02  9.9516400E-04  8.1854155E+05 -1.0380853E+04 -9.6573756E+01  3.7823635E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+02  5.7228258E-04  7.5451811E+05 -1.0917243E+04 -8.2222805E+01  3.7844291E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+02  2.2117593E-04  6.8753464E+05 -1.1348357E+04 -6.1482057E+01  3.7865455E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+02 -6.4564424E-05  6.1833782E+05 -1.1411298E+04  4.0501750E+01  3.7881646E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+02 -2.9154239E-04  5.5059906E+05 -1.1081034E+04  6.9586319E+01  3.7901458E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+02 -4.6622271E-04  4.8536541E+05 -1.0622452E+04  8.3274352E+01  3.7925792E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+02 -5.9483108E-04  4.2312964E+05 -1.0095754E+04  9.2291629E+01  3.7939073E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+02 -6.8328911E-04  3.6421636E+05 -9.5227615E+03  9.8705876E+01  3.7951751E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+02 -7.3719856E-04  3.0885650E+05 -8.9166282E+03  1.0333859E+02  3.7968087E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+02 -7.6182333E-04  2.5721683E+05 -8.2867842E+03  1.0660939E+02  3.7989686E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+02 -7.6207357E-04  2.0941509E+05 -7.6406630E+03  1.0876436E+02  3.8000384E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+02 -7.4248469E-04  1.6552887E+05 -6.9844875E+03  1.0996081E+02  3.8000384E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+02 -7.0721428E-04  1.2560124E+05 -6.3236879E+03  1.1030571E+02  3.8000384E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+02 -6.6004494E-04  8.9644616E+04 -5.6631444E+03  1.0987544E+02  3.8000384E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+02 -6.0438302E-04  5.7643508E+04 -5.0073384E+03  1.0872656E+02  3.8000384E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+02 -5.4326020E-04  2.9556555E+04 -4.3604521E+03  1.0690220E+02  3.8000384E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+02 -4.7933732E-04  5.3180819E+03 -3.7264378E+03  1.0443592E+02  3.8000384E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+02 -4.1491062E-04 -1.5160698E+04 -3.1090674E+03  1.0135420E+02  3.8000384E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+02 -3.5192018E-04 -3.1990727E+04 -2.5119714E+03  9.7677800E+01  3.8000384E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+02 -2.9196042E-04 -4.5304355E+04 -1.9386708E+03  9.3422417E+01  3.8000384E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+02 -2.3629260E-04 -5.5254776E+04 -1.3926083E+03  8.8598420E+01  3.8000384E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+02 -1.8585939E-04 -6.2015654E+04 -8.7718467E+02  8.3209442E+01  3.8000384E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+02 -1.4130129E-04 -6.5780992E+04 -3.9580953E+02  7.7248937E+01  3.8000384E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+02 -1.0297501E-04 -6.6765369E+04  4.8015127E+01  7.0692616E+01  3.8000384E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+02 -7.0973801E-05 -6.5204811E+04  4.5053693E+02  6.3481319E+01  3.8000384E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+02 -4.5149832E-05 -6.1358925E+04  8.0597792E+02  5.4999011E+01  3.8000384E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+02 -2.5138755E-05 -5.5533076E+04  1.1073013E+03  4.5442116E+01  3.8000384E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+02 -1.0388652E-05 -4.8071310E+04  1.3453348E+03  3.3902379E+01  3.8000384E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+02 -1.9262829E-07 -3.9389058E+04  1.4479312E+03  2.9643210E-01  3.8000384E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+02  6.2718386E-06 -3.0696135E+04  1.4197048E+03 -9.7052361E+00  3.8000384E+11 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+02  9.8282801E-06 -2.2352600E+04  1.2877511E+03 -3.4279320E+01  3.8000384E+11 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+02  1.1267128E-05 -1.5243121E+04  1.0768343E+03 -3.6026293E+01  3.8000384E+11 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+02  1.1261906E-05 -9.4305886E+03  8.6016658E+02 -3.6196283E+01  3.8000384E+11 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+02  1.0363268E-05 -4.9211223E+03  6.4541639E+02 -3.5387112E+01  3.8000384E+11 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+02  8.9984237E-06 -1.6855919E+03  4.3744704E+02 -3.3936008E+01  3.8000384E+11 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+02  7.4738932E-06  3.2824218E+02  2.3943934E+02 -3.2066557E+01  3.8000384E+11 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+02  5.9804590E-06  1.1876802E+03  1.1440293E+02 -9.6122492E+00  3.8000384E+11 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+02  4.5995408E-06  1.7010773E+03  6.3270013E+01 -7.4320552E+00  3.8000384E+11 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+02  3.3797756E-06  1.9469204E+03  2.4503780E+01 -5.4900224E+00  3.8000384E+11 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+02  2.3444536E-06  1.9951227E+03 -3.4512320E+00 -3.8283150E+00  3.8000384E+11 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+02  1.4981413E-06  1.9055056E+03 -2.2313655E+01 -2.4591593E+00  3.8000384E+11 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+02  8.3234883E-07  1.7273588E+03 -3.3811317E+01 -1.3733946E+00  3.8000384E+11 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+02  3.3019918E-07  1.4997698E+03 -3.9574478E+01 -5.4765919E-01  3.8000384E+11 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+02 -2.9868443E-08  1.2524651E+03 -4.1068073E+01  4.9794325E-02  3.8000384E+11 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+02 -2.7128268E-07  1.0069529E+03 -3.9554948E+01  4.5458050E-01  3.8000384E+11 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+02 -4.1730235E-07  7.7780569E+02 -3.6082719E+01  7.0282906E-01  3.8000384E+11 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+02 -4.8963591E-07  5.7396029E+02 -3.1487710E+01  8.2884076E-01  3.8000384E+11 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+02 -5.0759483E-07  3.9995317E+02 -2.6410446E+01  8.6358068E-01  3.8000384E+11 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+02 -4.8766383E-07  2.5703494E+02 -2.1318181E+01  8.3384090E-01  3.8000384E+11 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+02 -4.4338240E-07  1.4413500E+02 -1.6530910E+01  7.6191612E-01  3.8000384E+11 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+02 -3.8544622E-07  5.8664026E+01 -1.2248203E+01  6.6565288E-01  3.8000384E+11 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+02 -3.2195245E-07 -2.8434388E+00 -8.5749831E+00  5.5875371E-01  3.8000384E+11 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+02 -2.5872805E-07 -4.4235771E+01 -5.5450059E+00  4.5123869E-01  3.8000384E+11 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+02 -1.9969437E-07 -6.9383509E+01 -3.1413278E+00  3.4998733E-01  3.8000384E+11 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+02 -1.4723379E-07 -8.1931704E+01 -1.3134571E+00  2.5930290E-01  3.8000384E+11 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+02 -1.0253509E-07 -8.5144994E+01  8.8248686E-03  1.8145775E-01  3.8000384E+11 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+02 -6.5902675E-08 -8.1825805E+01  9.0477498E-01  1.1719229E-01  3.8000384E+11 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+02 -3.7022099E-08 -7.4287694E+01  1.4548065E+00  6.6151543E-02  3.8000384E+11 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+02 -1.5179234E-08 -6.4368128E+01  1.7350177E+00  2.7252215E-02  3.8000384E+11 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+02  5.6565986E-10 -5.3467481E+01  1.8137132E+00 -1.0204000E-03  3.8000384E+11 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+02  1.1245265E-08 -4.2603570E+01  1.7495072E+00 -2.0381596E-02  3.8000384E+11 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+02  1.7888782E-08 -3.2473395E+01  1.5906355E+00 -3.2575646E-02  3.8000384E+11 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+02  2.1455904E-08 -2.3515944E+01  1.3751440E+00 -3.9254844E-02  3.8000384E+11 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+02  2.2795223E-08 -1.5971667E+01  1.1316792E+00 -4.1900090E-02  3.8000384E+11 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+02  2.2621451E-08 -9.9357936E+00  8.8065670E-01 -4.1774077E-02  3.8000384E+11 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+02  2.1506403E-08 -5.4037868E+00  6.3563797E-01 -3.9898831E-02  3.8000384E+11 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+02  1.9879423E-08 -2.3081379E+00  4.0479027E-01 -3.7050402E-02  3.8000384E+11 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+02  1.8033779E-08 -5.4630348E-01  1.9234482E-01 -3.3764748E-02  3.8000384E+11 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+02  1.6136381E-08  0.0000000E+00  0.0000000E+00 -3.0350194E-02  3.8000384E+11 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  7.6588768E-01  5.6841228E-05  6.0000000E+04 -3.2018414E+02  3.6862579E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E+00  7.3623028E-01  3.6313390E+05  5.8046143E+04 -3.3110165E+02  3.6862579E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+01  7.0660835E-01  7.1433751E+05  5.6027906E+04 -3.4164392E+02  3.6862579E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+01  6.7705618E-01  1.0532210E+06  5.3947615E+04 -3.5178643E+02  3.6860143E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+01  6.4760688E-01  1.3794093E+06  5.1807746E+04 -3.6150333E+02  3.6858093E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+01  6.1829230E-01  1.6925431E+06  4.9610934E+04 -3.7076723E+02  3.6851931E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+01  5.8914307E-01  1.9922797E+06  4.7359985E+04 -3.7954896E+02  3.6836319E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+01  5.6018854E-01  2.2782941E+06  4.5057887E+04 -3.8781730E+02  3.6811043E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+01  5.3145682E-01  2.5502802E+06  4.2707819E+04 -3.9553861E+02  3.6777064E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+01  5.0297474E-01  2.8079520E+06  4.0313174E+04 -4.0267642E+02  3.6737339E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+01  4.7476782E-01  3.0510450E+06  3.7877572E+04 -4.0919087E+02  3.6694861E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+01  4.4686022E-01  3.2793173E+06  3.5404885E+04 -4.1503812E+02  3.6651143E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+01  4.1927474E-01  3.4925515E+06  3.2899262E+04 -4.2016945E+02  3.6607433E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+01  3.9203271E-01  3.6905567E+06  3.0365163E+04 -4.2453029E+02  2.0732626E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+01  3.6543151E-01  3.8730865E+06  2.7807069E+04 -4.2816773E+02  1.9673243E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+01  3.3953904E-01  4.0399896E+06  2.5229389E+04 -4.3105896E+02  1.8827077E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+01  3.1441907E-01  4.1911428E+06  2.2636664E+04 -4.3318262E+02  1.8135088E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+02  2.9013109E-01  4.3264519E+06  2.0033561E+04 -4.3451858E+02  1.7570530E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+02  2.6672955E-01  4.4458524E+06  1.7424861E+04 -4.3504800E+02  1.7110289E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+02  2.4426342E-01  4.5493106E+06  1.4815457E+04 -4.3475336E+02  1.6739058E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+02  2.2277569E-01  4.6368241E+06  1.2210341E+04 -4.3361854E+02  1.6444831E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+02  2.0230302E-01  4.7084228E+06  9.6145990E+03 -4.3162880E+02  1.6213552E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+02  1.8287579E-01  4.7641692E+06  7.0333995E+03 -4.2877105E+02  1.6040966E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+02  1.6451777E-01  4.8041592E+06  4.4719845E+03 -4.2503393E+02  1.5920634E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+02  1.4724607E-01  4.8285220E+06  1.9356589E+03 -4.2040795E+02  1.5849166E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+02  1.3107112E-01  4.8374211E+06 -5.7022198E+02 -4.1488568E+02  1.5823398E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+02  1.1599675E-01  4.8310541E+06 -3.0402650E+03 -4.0846201E+02  1.5841814E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+02  1.0202021E-01  4.8096531E+06 -5.4690546E+03 -4.0113451E+02  1.5904394E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+02  8.9132351E-02  4.7734848E+06 -7.8511694E+03 -3.9290374E+02  1.6012585E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+02  7.7317682E-02  4.7228499E+06 -1.0181201E+04 -3.8377362E+02  1.6168558E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+02  6.6554576E-02  4.6580837E+06 -1.2453778E+04 -3.7375201E+02  1.6374713E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+02  5.6815555E-02  4.5795552E+06 -1.4663589E+04 -3.6285138E+02  1.6635096E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+02  4.8067596E-02  4.4876667E+06 -1.6805412E+04 -3.5108982E+02  1.6956938E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+02  4.0272380E-02  4.3828532E+06 -1.8874158E+04 -3.3849202E+02  1.7348627E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+02  3.3386646E-02  4.2655811E+06 -2.0864906E+04 -3.2509078E+02  1.7818351E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+02  2.7362725E-02  4.1363472E+06 -2.2772966E+04 -3.1092935E+02  1.8378974E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+02  2.2149015E-02  3.9956768E+06 -2.4593949E+04 -2.9606468E+02  1.9042611E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+02  1.7690687E-02  3.8441214E+06 -2.6323861E+04 -2.8057292E+02  1.9829840E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+02  1.3930239E-02  3.6822561E+06 -2.7959251E+04 -2.6455704E+02  2.0760688E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+02  1.0808310E-02  3.5106751E+06 -2.9497402E+04 -2.4816003E+02  3.6603448E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+02  8.0316619E-03  3.3300568E+06 -3.0930053E+04 -2.2939000E+02  3.6640816E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+02  5.5821951E-03  3.1410823E+06 -3.2240150E+04 -2.0730916E+02  3.6678068E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+02  3.4410296E-03  2.9445522E+06 -3.3401959E+04 -1.7996054E+02  3.6714343E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+02  1.5885902E-03  2.7414569E+06 -3.4367333E+04 -1.4183069E+02  3.6748687E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+02  4.7112334E-06  2.5331751E+06 -3.4809941E+04 -5.7052960E+00  3.6779814E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+02 -1.3312211E-03  2.3246136E+06 -3.4410196E+04  1.3895352E+02  3.6805795E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+02 -2.4397814E-03  2.1209861E+06 -3.3473499E+04  1.7327882E+02  3.6826181E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+02 -3.3410014E-03  1.9235345E+06 -3.2365555E+04  1.9603592E+02  3.6840911E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+02 -4.0542585E-03  1.7330838E+06 -3.1138513E+04  2.1297796E+02  3.6850448E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+02 -4.5982069E-03  1.5502495E+06 -2.9821037E+04  2.2618071E+02  3.6855804E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+02 -4.9907301E-03  1.3755123E+06 -2.8432524E+04  2.3665694E+02  3.6858116E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+02 -5.2489045E-03  1.2092544E+06 -2.6987601E+04  2.4498420E+02  3.6859211E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+02 -5.3889723E-03  1.0517806E+06 -2.5498072E+04  2.5152554E+02  3.6860150E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+02 -5.4263164E-03  9.0333079E+05 -2.3973920E+04  2.5652503E+02  3.6861003E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+02 -5.3754375E-03  7.6408946E+05 -2.2423880E+04  2.6015502E+02  3.6861545E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+02 -5.2499354E-03  6.3419132E+05 -2.0855789E+04  2.6254194E+02  3.6862028E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+02 -5.0624973E-03  5.1372611E+05 -1.9276819E+04  2.6378136E+02  3.6862349E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+02 -4.8248884E-03  4.0274198E+05 -1.7700471E+04  2.6166810E+02  3.6862562E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+02 -4.5479477E-03  3.0116610E+05 -1.6141433E+04  2.5801123E+02  3.6862614E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+02 -4.2415951E-03  2.0886980E+05 -1.4606906E+04  2.5349767E+02  3.6862677E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+02 -3.9148444E-03  1.2569330E+05 -1.3101841E+04  2.4819069E+02  3.6862677E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+02 -3.5758185E-03  5.1447976E+04 -1.1630836E+04  2.4214439E+02  3.6862677E+11 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+02 -3.2317682E-03 -1.4081653E+04 -1.0198186E+04  2.3540547E+02  3.6862677E+11 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+02 -2.8890931E-03 -7.1136273E+04 -8.8079261E+03  2.2801448E+02  3.6862677E+11 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+02 -2.5533651E-03 -1.1998029E+05 -7.4638625E+03  2.2000673E+02  3.6862677E+11 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+02 -2.2293544E-03 -1.6090054E+05 -6.1696041E+03  2.1141273E+02  3.6862677E+11 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+02 -1.9210572E-03 -1.9420523E+05 -4.9285906E+03  2.0225843E+02  3.6862677E+11 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+02 -1.6317260E-03 -2.2022292E+05 -3.7441204E+03  1.9256497E+02  3.6862677E+11 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+02 -1.3639018E-03 -2.3930182E+05 -2.6193816E+03  1.8234796E+02  3.6862667E+11 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+02 -1.1194477E-03 -2.5180918E+05 -1.5574897E+03  1.7161601E+02  3.6862654E+11 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+02 -8.9958525E-04 -2.5813099E+05 -5.6153780E+02  1.6036795E+02  3.6862648E+11 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+02 -7.0493183E-04 -2.5867199E+05  3.6532928E+02  1.4858775E+02  3.6862647E+11 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+02 -5.3554027E-04 -2.5385625E+05  1.2197976E+03  1.3623502E+02  3.6862652E+11 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+02 -3.9094027E-04 -2.4412862E+05  1.9981806E+03  1.2322598E+02  3.6862662E+11 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+02 -2.7018182E-04 -2.2995769E+05  2.6960340E+03  1.0939182E+02  3.6862677E+11 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+02 -1.7188099E-04 -2.1184193E+05  3.3073310E+03  9.4373850E+01  3.6862677E+11 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+02 -9.4268583E-05 -1.9032250E+05  3.8223237E+03  7.7290400E+01  3.6862677E+11 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+02 -3.5243026E-05 -1.6601503E+05  4.2193464E+03  5.5050515E+01  3.6862677E+11 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+02  7.5695427E-06 -1.3972089E+05  4.3460575E+03 -1.2813492E+01  3.6862677E+11 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+02  3.6737004E-05 -1.1388394E+05  4.1297711E+03 -5.9281972E+01  3.6862677E+11 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+02  5.4782588E-05 -9.0177800E+04  3.7496756E+03 -6.7416535E+01  3.6862677E+11 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+02  6.4021429E-05 -6.8896016E+04  3.3340978E+03 -7.1109401E+01  3.6862677E+11 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+02  6.6531903E-05 -5.0172151E+04  2.9040013E+03 -7.2256088E+01  3.6862677E+11 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+02  6.4142577E-05 -3.4048036E+04  2.4722160E+03 -7.1672357E+01  3.6862677E+11 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+02  5.8428127E-05 -2.0503128E+04  2.0477696E+03 -6.9809770E+01  3.6862677E+11 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+02  5.0711348E-05 -9.4707713E+03  1.6374609E+03 -6.6959807E+01  3.6862677E+11 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+02  4.2069655E-05 -8.4868998E+02  1.2465810E+03 -6.3333501E+01  3.6862677E+11 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+02  3.3345079E-05  5.4934101E+03  8.7928269E+02 -5.9099258E+01  3.6862677E+11 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+02  2.5156988E-05  9.7077761E+03  5.3877433E+02 -5.4403527E+01  3.6862677E+11 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+02  1.7916956E-05  1.1963331E+04  2.2741480E+02 -4.9382982E+01  3.6862677E+11 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+02  1.1845261E-05  1.2440747E+04 -5.3251909E+01 -4.4172589E+01  3.6862677E+11 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+02  6.9885251E-06  1.1327586E+04 -2.2358971E+02 -1.2606677E+01  3.6862677E+11 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+02  3.2380390E-06  9.7602529E+03 -2.7901619E+02 -5.8688173E+00  3.6862677E+11 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+02  4.4073678E-07  7.9813563E+03 -2.9903040E+02 -8.0258595E-01  3.6862677E+11 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+02 -1.5771081E-06  6.1733327E+03 -2.9278192E+02  2.8854124E+00  3.6862677E+11 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+02 -2.9920668E-06  4.4690030E+03 -2.6762645E+02  5.4997431E+00  3.6862677E+11 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+02 -3.9705838E-06  2.9625332E+03 -2.2913030E+02  7.3323092E+00  3.6862677E+11 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+02 -4.6597805E-06  1.7199398E+03 -1.8119880E+02  8.6448577E+00  3.6862677E+11 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+02 -5.1810083E-06  7.8851081E+02 -1.2629581E+02  9.6561374E+00  3.6862677E+11 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+02 -5.6252304E-06  2.0467968E+02 -6.5730946E+01  1.0532151E+01  3.6862677E+11 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+02 -6.0494634E-06  0.0000000E+00  0.0000000E+00  1.1378164E+01  3.6862677E+11 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  2.0000000E+04  6.7124809E-02  1.2280764E+06  2.0000000E+04 -5.4372079E-04     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  6.0000000E+04  7.6588768E-01  4.8374211E+06  6.0000000E+04 -4.9428992E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
