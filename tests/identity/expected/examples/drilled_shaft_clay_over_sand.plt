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
  0.0000000E+00  1.5304446E-01  2.9297848E-07  2.0000000E+04 -8.3105184E+01  3.8000384E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E+00  1.4727551E-01  1.1850411E+05  1.9487480E+04 -8.7734903E+01  3.8000384E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+01  1.4151778E-01  2.3384976E+05  1.8947363E+04 -9.2303936E+01  3.8000384E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+01  1.3578221E-01  3.4587247E+05  1.8380039E+04 -9.6804230E+01  3.7956568E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+01  1.3007945E-01  4.5441022E+05  1.7785943E+04 -1.0122758E+02  3.7933672E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+01  1.2441981E-01  5.5930378E+05  1.7165564E+04 -1.0556561E+02  3.7898627E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+01  1.1881329E-01  6.6039699E+05  1.6519437E+04 -1.0980980E+02  3.7871389E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+01  1.1326956E-01  7.5753703E+05  1.5848154E+04 -1.1395147E+02  3.7843225E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+01  1.0779788E-01  8.5057483E+05  1.5152354E+04 -1.1798173E+02  3.7814465E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+01  1.0240719E-01  9.3936528E+05  1.4432734E+04 -1.2189157E+02  3.7792361E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+01  9.7105971E-02  1.0237676E+06  1.3690044E+04 -1.2567175E+02  3.7764011E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+01  9.1902351E-02  1.1036458E+06  1.2925090E+04 -1.2931287E+02  3.7740550E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+01  8.6804005E-02  1.1788687E+06  1.2138736E+04 -1.3280533E+02  3.7721377E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+01  8.1818166E-02  1.2493106E+06  1.1331902E+04 -1.3613931E+02  3.7697533E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+01  7.6951633E-02  1.3148515E+06  1.0505570E+04 -1.3930477E+02  3.7677666E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+01  7.2210730E-02  1.3753775E+06  9.6607810E+03 -1.4229143E+02  3.7661017E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+01  6.7601299E-02  1.4307809E+06  8.7986404E+03 -1.4508876E+02  3.7645146E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+02  6.3128694E-02  1.4809612E+06  7.9203165E+03 -1.4768590E+02  3.7628620E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+02  5.8797775E-02  1.5258247E+06  7.0270436E+03 -1.5007172E+02  3.7614777E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+02  5.4612888E-02  1.5652857E+06  6.1201244E+03 -1.5223469E+02  3.7603264E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+02  5.0577855E-02  1.5992662E+06  5.2009317E+03 -1.5416287E+02  3.7593811E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+02  4.6695969E-02  1.6276969E+06  4.2709117E+03 -1.5584383E+02  3.7586209E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+02  4.2969984E-02  1.6505171E+06  3.3315865E+03 -1.5726456E+02  3.7579753E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+02  3.9402112E-02  1.6676759E+06  2.3845587E+03 -1.5841137E+02  3.7573950E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+02  3.5994022E-02  1.6791319E+06  1.4315154E+03 -1.5926973E+02  3.7570143E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+02  3.2746827E-02  1.6848541E+06  4.7423394E+02 -1.5982409E+02  3.7568261E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+02  2.9661085E-02  1.6848227E+06 -4.8541116E+02 -1.6005761E+02  3.7568273E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+02  2.6736792E-02  1.6790292E+06 -1.4454396E+03 -1.5995187E+02  3.7570180E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+02  2.3973384E-02  1.6674774E+06 -2.4037542E+03 -1.5948633E+02  3.7574021E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+02  2.1369739E-02  1.6501841E+06 -3.3581266E+03 -1.5863782E+02  3.7579874E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+02  1.8924175E-02  1.6271799E+06 -4.3129201E+03 -1.5962665E+02  3.7586351E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+02  1.6634461E-02  1.5984291E+06 -5.2334314E+03 -1.4721046E+02  3.7594047E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+02  1.4497813E-02  1.5643787E+06 -6.0781314E+03 -1.3435620E+02  3.7603532E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+02  1.2510931E-02  1.5254915E+06 -6.8448148E+03 -1.2120493E+02  3.7614888E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+02  1.0670049E-02  1.4822409E+06 -7.5320997E+03 -1.0789000E+02  3.7628227E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+02  8.9709777E-03  1.4351063E+06 -8.1393790E+03 -9.4536444E+01  3.7643691E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+02  7.4091506E-03  1.3845684E+06 -8.6667698E+03 -8.1260502E+01  3.7658629E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+02  5.9796821E-03  1.3311051E+06 -9.1150594E+03 -6.8169340E+01  3.7673059E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+02  4.6774126E-03  1.2751877E+06 -9.4856497E+03 -5.5360773E+01  3.7689458E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+02  3.4969459E-03  1.2172773E+06 -9.7805010E+03 -4.2922988E+01  3.7708047E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+02  2.4326929E-03  1.1578216E+06 -1.0002073E+04 -3.0934451E+01  3.7726507E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+02  1.4789236E-03  1.0972524E+06 -1.0153269E+04 -1.9463997E+01  3.7742315E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+02  6.2981413E-04  1.0359824E+06 -1.0237374E+04 -8.5710118E+00  3.7760203E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+02 -1.2052633E-04  9.7440390E+05 -1.0258003E+04  1.6945726E+00  3.7780467E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+02 -7.7801843E-04  9.1288638E+05 -1.0219043E+04  1.1292052E+01  3.7798511E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+02 -1.3485656E-03  8.5177538E+05 -1.0124598E+04  2.0189484E+01  3.7814148E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+02 -1.8380216E-03  7.9139120E+05 -9.9789401E+03  2.8363325E+01  3.7831986E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+02 -2.2521707E-03  7.3202810E+05 -9.7864556E+03  3.5798167E+01  3.7852413E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+02 -2.5966994E-03  6.7395373E+05 -9.5516022E+03  4.2486291E+01  3.7868370E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+02 -2.8771580E-03  6.1740887E+05 -9.2788625E+03  4.8426960E+01  3.7881887E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+02 -3.0989427E-03  5.6260738E+05 -8.9727037E+03  5.3625965E+01  3.7897593E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+02 -3.2672839E-03  5.0973643E+05 -8.6375402E+03  5.8095206E+01  3.7915963E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+02 -3.3872271E-03  4.5895690E+05 -8.2776982E+03  6.1852128E+01  3.7932955E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+02 -3.4636134E-03  4.1040405E+05 -7.8973846E+03  6.4919053E+01  3.7941498E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+02 -3.5010594E-03  3.6418828E+05 -7.5006601E+03  6.7322466E+01  3.7951752E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+02 -3.5039594E-03  3.2039613E+05 -7.0914147E+03  6.9092657E+01  3.7964205E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+02 -3.4764775E-03  2.7909131E+05 -6.6733473E+03  7.0263155E+01  3.7979544E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+02 -3.4225412E-03  2.4031596E+05 -6.2499473E+03  7.0870169E+01  3.7998759E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+02 -3.3458373E-03  2.0409194E+05 -5.8244807E+03  7.0952045E+01  3.8000384E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+02 -3.2497986E-03  1.7042219E+05 -5.3999791E+03  7.0548491E+01  3.8000384E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+02 -3.1376148E-03  1.3929219E+05 -4.9792327E+03  6.9700305E+01  3.8000384E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+02 -3.0122350E-03  1.1067140E+05 -4.5647850E+03  6.8448919E+01  3.8000384E+11 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+02 -2.8763707E-03  8.4514771E+04 -4.1589304E+03  6.6835957E+01  3.8000384E+11 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+02 -2.7324998E-03  6.0764236E+04 -3.7637140E+03  6.4902821E+01  3.8000384E+11 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+02 -2.5828723E-03  3.9350203E+04 -3.3809347E+03  6.2690303E+01  3.8000384E+11 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+02 -2.4295170E-03  2.0193020E+04 -3.0121490E+03  6.0238244E+01  3.8000384E+11 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+02 -2.2742486E-03  3.2044146E+03 -2.6586786E+03  5.7585213E+01  3.8000384E+11 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+02 -2.1186767E-03 -1.1711123E+04 -2.3216183E+03  5.4768228E+01  3.8000384E+11 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+02 -1.9642143E-03 -2.4655005E+04 -2.0018461E+03  5.1822507E+01  3.8000384E+11 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+02 -1.8120875E-03 -3.5733277E+04 -1.7000348E+03  4.8781259E+01  3.8000384E+11 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+02 -1.6633460E-03 -4.5055423E+04 -1.4166645E+03  4.5675502E+01  3.8000384E+11 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+02 -1.5188729E-03 -5.2733251E+04 -1.1520363E+03  4.2533918E+01  3.8000384E+11 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+02 -1.3793954E-03 -5.8879858E+04 -9.0628632E+02  3.9382735E+01  3.8000384E+11 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+02 -1.2454961E-03 -6.3608687E+04 -6.7940118E+02  3.6245645E+01  3.8000384E+11 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+02 -1.1176227E-03 -6.7032673E+04 -4.7123302E+02  3.3143744E+01  3.8000384E+11 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+02 -9.9609974E-04 -6.9263483E+04 -2.8151527E+02  3.0095504E+01  3.8000384E+11 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+02 -8.8113852E-04 -7.0410856E+04 -1.0987845E+02  2.7116769E+01  3.8000384E+11 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+02 -7.7284774E-04 -7.0582025E+04  4.4134176E+01  2.4220772E+01  3.8000384E+11 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+02 -6.7124360E-04 -6.9881246E+04  1.8105103E+02  2.1418178E+01  3.8000384E+11 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+02 -5.7625973E-04 -6.8409412E+04  3.0145699E+02  1.8717142E+01  3.8000384E+11 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+02 -4.8775668E-04 -6.6263762E+04  4.0597860E+02  1.6123395E+01  3.8000384E+11 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+02 -4.0553119E-04 -6.3537669E+04  4.9526978E+02  1.3640332E+01  3.8000384E+11 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+02 -3.2932499E-04 -6.0320524E+04  5.6999818E+02  1.1269134E+01  3.8000384E+11 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+02 -2.5883332E-04 -5.6697691E+04  6.3083224E+02  9.0088851E+00  3.8000384E+11 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+02 -1.9371295E-04 -5.2750538E+04  6.7842906E+02  6.8567221E+00  3.8000384E+11 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+02 -1.3358994E-04 -4.8556542E+04  7.1342317E+02  4.8079805E+00  3.8000384E+11 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+02 -7.8066990E-05 -4.4189460E+04  7.3641619E+02  2.8563625E+00  3.8000384E+11 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+02 -2.6730363E-05 -3.9719548E+04  7.4796762E+02  9.9411244E-01  3.8000384E+11 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+02  2.0843398E-05 -3.5213848E+04  7.4858657E+02 -7.8779557E-01  3.8000384E+11 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+02  6.5081144E-05 -3.0736509E+04  7.3872481E+02 -2.4994581E+00  3.8000384E+11 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+02  1.0640704E-04 -2.6349151E+04  7.1877094E+02 -4.1518311E+00  3.8000384E+11 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+02  1.4523672E-04 -2.2111258E+04  6.8904593E+02 -5.7565062E+00  3.8000384E+11 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+02  1.8197168E-04 -1.8080599E+04  6.4979999E+02 -7.3254729E+00  3.8000384E+11 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+02  2.1699375E-04 -1.4313658E+04  6.0121097E+02 -8.8708663E+00  3.8000384E+11 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+02  2.5065981E-04 -1.0866068E+04  5.4338428E+02 -1.0404698E+01  3.8000384E+11 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+02  2.8329646E-04 -7.7930465E+03  4.7635447E+02 -1.1938571E+01  3.8000384E+11 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+02  3.1519483E-04 -5.1498140E+03  4.0008865E+02 -1.3483370E+01  3.8000384E+11 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+02  3.4660533E-04 -2.9919827E+03  3.1449173E+02 -1.5048938E+01  3.8000384E+11 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+02  3.7773238E-04 -1.3759133E+03  2.1941375E+02 -1.6643719E+01  3.8000384E+11 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+02  4.0872908E-04 -3.5901770E+02  1.1465944E+02 -1.8274386E+01  3.8000384E+11 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+02  4.3969177E-04  0.0000000E+00  0.0000000E+00 -1.9945428E+01  3.8000384E+11 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  3.3071151E+00  1.8189088E-04  8.0000000E+04 -2.3146979E+02  3.6862366E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E+00  3.1983191E+00  5.0847235E+05  7.8571280E+04 -2.4477006E+02  3.6862366E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+01  3.0895727E+00  1.0081181E+06  7.7063056E+04 -2.5797126E+02  3.6862366E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+01  2.9809248E+00  1.4984473E+06  7.5475988E+04 -2.7105171E+02  3.6856450E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+01  2.8724233E+00  1.9789748E+06  7.3810868E+04 -2.8398823E+02  3.6837183E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+01  2.7641152E+00  2.4492206E+06  7.2068635E+04 -2.9675590E+02  3.6789871E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+01  2.6560467E+00  2.9087114E+06  7.0250384E+04 -3.0932793E+02  3.6720165E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+01  2.5482634E+00  3.3569808E+06  6.8357374E+04 -3.2167538E+02  3.6635465E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+01  2.4408099E+00  3.7935709E+06  6.6391047E+04 -3.3376692E+02  2.0122839E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+01  2.3340352E+00  4.2179418E+06  6.4352996E+04 -3.4558352E+02  1.8018809E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+01  2.2281031E+00  4.6296189E+06  6.2244951E+04 -3.5709812E+02  1.6468757E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+01  2.1231831E+00  5.0281368E+06  6.0068807E+04 -3.6828319E+02  1.5298099E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+01  2.0194463E+00  5.4130416E+06  5.7826626E+04 -3.7911062E+02  1.4397576E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+01  1.9170630E+00  5.7838924E+06  5.5520639E+04 -3.8955165E+02  1.3689432E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+01  1.8162007E+00  6.1402630E+06  5.3153253E+04 -3.9957683E+02  1.3121733E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+01  1.7170230E+00  6.4817434E+06  5.0727055E+04 -4.0915594E+02  1.2657172E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+01  1.6196889E+00  6.8079412E+06  4.8244813E+04 -4.1825797E+02  1.2272933E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+02  1.5243517E+00  7.1184825E+06  4.5709486E+04 -4.2685110E+02  1.1952085E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+02  1.4311587E+00  7.4130140E+06  4.3124225E+04 -4.3490260E+02  1.1678743E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+02  1.3402507E+00  7.6912035E+06  4.0492381E+04 -4.4237884E+02  1.1446677E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+02  1.2517616E+00  7.9527417E+06  3.7817508E+04 -4.4924525E+02  1.1246702E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+02  1.1658182E+00  8.1973434E+06  3.5103374E+04 -4.5546630E+02  1.1073929E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+02  1.0825396E+00  8.4247488E+06  3.2353958E+04 -4.6100544E+02  1.0924200E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+02  1.0020373E+00  8.6347252E+06  2.9573467E+04 -4.6582514E+02  1.0795332E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+02  9.2441456E-01  8.8270679E+06  2.6766331E+04 -4.6988677E+02  1.0682769E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+02  8.4976642E-01  9.0016024E+06  2.3937218E+04 -4.7315077E+02  1.0586055E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+02  7.7817946E-01  9.1581851E+06  2.1091036E+04 -4.7557654E+02  1.0502362E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+02  7.0973174E-01  9.2967052E+06  1.8232939E+04 -4.7712265E+02  1.0431720E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+02  6.4449232E-01  9.4170865E+06  1.5368330E+04 -4.7774687E+02  1.0371599E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+02  5.8252159E-01  9.5192882E+06  1.2502870E+04 -4.7740649E+02  1.0322101E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+02  5.2387087E-01  9.6033074E+06  8.0523001E+03 -1.0061169E+03  1.0282540E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+02  4.6858235E-01  9.6500976E+06  2.0982492E+03 -9.7856673E+02  1.0260936E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+02  4.1667951E-01  9.6606438E+06 -3.6569242E+03 -9.3982442E+02  1.0256108E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+02  3.6816766E-01  9.6363389E+06 -9.2913461E+03 -9.3831622E+02  1.0267258E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+02  3.2303459E-01  9.5772411E+06 -1.4891112E+04 -9.2827255E+02  1.0294707E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+02  2.8125063E-01  9.4837207E+06 -2.0404624E+04 -9.0956456E+02  1.0339153E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+02  2.4276881E-01  9.3564653E+06 -2.5779915E+04 -8.8219934E+02  1.0401702E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+02  2.0752524E-01  9.1964793E+06 -3.0965494E+04 -8.4632693E+02  1.0482526E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+02  1.7544000E-01  9.0050781E+06 -3.5915866E+04 -8.0379682E+02  1.0584153E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+02  1.4641768E-01  8.7838212E+06 -4.0634572E+04 -7.6910547E+02  1.0707448E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+02  1.2034860E-01  8.5339906E+06 -4.5124950E+04 -7.2768703E+02  1.0856370E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+02  9.7109411E-02  8.2571143E+06 -4.9346639E+04 -6.7954262E+02  1.1033538E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+02  7.6564339E-02  7.9549662E+06 -5.3259128E+04 -6.2462030E+02  1.1245068E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+02  5.8565973E-02  7.6295678E+06 -5.6821202E+04 -5.6273799E+02  1.1496118E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+02  4.2956800E-02  7.2831940E+06 -5.9989736E+04 -4.9343999E+02  1.1795454E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+02  2.9570474E-02  6.9183896E+06 -6.2717114E+04 -4.1568592E+02  1.2154156E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+02  1.8233341E-02  6.5380057E+06 -6.4808272E+04 -2.8136676E+02  1.2587599E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+02  8.7660496E-03  6.1469317E+06 -6.6070380E+04 -1.3933602E+02  1.3112076E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+02  9.8643566E-04  5.7503352E+06 -6.6536808E+04 -1.6139717E+01  1.3748385E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+02 -5.2874591E-03  5.3527060E+06 -6.6318239E+04  8.8996007E+01  1.4526110E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+02 -1.0234795E-02  4.9578827E+06 -6.5519924E+04  1.7710903E+02  1.5484987E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+02 -1.4029506E-02  4.5690896E+06 -6.4240225E+04  2.4945707E+02  1.6670672E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+02 -1.6837531E-02  4.1889808E+06 -6.2569474E+04  3.0746008E+02  1.8144285E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+02 -1.8814422E-02  3.8196913E+06 -6.0589169E+04  3.5264168E+02  1.9965944E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+02 -2.0102596E-02  3.4628903E+06 -5.8371575E+04  3.8655623E+02  3.6614044E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+02 -2.1050288E-02  3.1199032E+06 -5.5966669E+04  4.1507911E+02  3.6681929E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+02 -2.1691790E-02  2.7917671E+06 -5.3406192E+04  4.3841319E+02  3.6740214E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+02 -2.2059740E-02  2.4793317E+06 -5.0720587E+04  4.5678852E+02  3.6786265E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+02 -2.2185056E-02  2.1832680E+06 -4.7938848E+04  4.7045775E+02  3.6819924E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+02 -2.2096907E-02  1.9040767E+06 -4.5088398E+04  4.7969233E+02  3.6842270E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+02 -2.1822704E-02  1.6420985E+06 -4.2194984E+04  4.8477879E+02  3.6853879E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+02 -2.1388095E-02  1.3975243E+06 -3.9282603E+04  4.8601519E+02  3.6857847E+11 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+02 -2.0816986E-02  1.1704056E+06 -3.6373433E+04  4.8370789E+02  3.6859511E+11 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+02 -2.0131566E-02  9.6066609E+05 -3.3487804E+04  4.7816854E+02  3.6860683E+11 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+02 -1.9352323E-02  7.6811253E+05 -3.0644166E+04  4.6971078E+02  3.6861526E+11 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+02 -1.8498063E-02  5.9244605E+05 -2.7859092E+04  4.5864708E+02  3.6862124E+11 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+02 -1.7585945E-02  4.3327351E+05 -2.5147294E+04  4.4528570E+02  3.6862552E+11 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+02 -1.6631513E-02  2.9011856E+05 -2.2521653E+04  4.2992802E+02  3.6862622E+11 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+02 -1.5648748E-02  1.6243251E+05 -1.9993271E+04  4.1286603E+02  3.6862677E+11 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+02 -1.4650120E-02  4.9604887E+04 -1.7571532E+04  3.9438011E+02  3.6862677E+11 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+02 -1.3646647E-02 -4.9026507E+04 -1.5264181E+04  3.7473710E+02  3.6862677E+11 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+02 -1.2647963E-02 -1.3416593E+05 -1.3077404E+04  3.5418857E+02  3.6862677E+11 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+02 -1.1662381E-02 -2.0655063E+05 -1.1015930E+04  3.3296939E+02  3.6862677E+11 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+02 -1.0696971E-02 -2.6694239E+05 -9.0831322E+03  3.1129653E+02  3.6862640E+11 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+02 -9.7576299E-03 -3.1611964E+05 -7.2811382E+03  2.8936813E+02  3.6862604E+11 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+02 -8.8491614E-03 -3.5487039E+05 -5.6109455E+03  2.6736276E+02  3.6862583E+11 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+02 -7.9753496E-03 -3.8398567E+05 -4.0725404E+03  2.4543895E+02  3.6862570E+11 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+02 -7.1390379E-03 -4.0425391E+05 -2.6650188E+03  2.2373490E+02  3.6862562E+11 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+02 -6.3422055E-03 -4.1645584E+05 -1.3867090E+03  2.0236839E+02  3.6862557E+11 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+02 -5.5860444E-03 -4.2136031E+05 -2.3529304E+02  1.8143692E+02  3.6862556E+11 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+02 -4.8710332E-03 -4.1972071E+05  7.9207163E+02  1.6101797E+02  3.6862556E+11 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+02 -4.1970121E-03 -4.1227216E+05  1.6986341E+03  1.4116951E+02  3.6862559E+11 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+02 -3.5632534E-03 -3.9972944E+05  2.4879343E+03  1.2193055E+02  3.6862564E+11 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+02 -2.9685324E-03 -3.8278550E+05  3.1636918E+03  1.0332197E+02  3.6862570E+11 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+02 -2.4111942E-03 -3.6211075E+05  3.7296998E+03  8.5347360E+01  3.6862580E+11 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+02 -1.8892198E-03 -3.3835289E+05  4.1897243E+03  6.7994128E+01  3.6862591E+11 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+02 -1.4002889E-03 -3.1213733E+05  4.5474105E+03  5.1234621E+01  3.6862607E+11 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+02 -9.4184126E-04 -2.8406818E+05  4.8061967E+03  3.5027438E+01  3.6862626E+11 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+02 -5.1113572E-04 -2.5472972E+05  4.9692356E+03  1.9318849E+01  3.6862651E+11 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+02 -1.0530705E-04 -2.2468831E+05  5.0393252E+03  4.0443445E+00  3.6862677E+11 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+02  2.7857861E-04 -1.9449473E+05  5.0188491E+03 -1.0869688E+01  3.6862677E+11 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+02  6.4346997E-04 -1.6468676E+05  4.9097276E+03 -2.5504148E+01  3.6862677E+11 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+02  9.9227806E-04 -1.3579211E+05  4.7133794E+03 -3.9945260E+01  3.6862677E+11 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+02  1.3278247E-03 -1.0833151E+05  4.4306962E+03 -5.4282464E+01  3.6862677E+11 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+02  1.6527918E-03 -8.2821908E+04  4.0620304E+03 -6.8606130E+01  3.6862677E+11 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+02  1.9696704E-03 -5.9779699E+04  3.6071968E+03 -8.3005096E+01  3.6862677E+11 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+02  2.2807110E-03 -3.9723923E+04  3.0654894E+03 -9.7564009E+01  3.6862677E+11 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+02  2.5878722E-03 -2.3179287E+04  2.4357161E+03 -1.1236044E+02  3.6862677E+11 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+02  2.8927697E-03 -1.0678947E+04  1.7162494E+03 -1.2746179E+02  3.6862677E+11 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+02  3.1966243E-03 -2.7669196E+03  9.0509824E+02 -1.4292192E+02  3.6862677E+11 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+02  3.5002086E-03  0.0000000E+00  0.0000000E+00 -1.5877750E+02  3.6862677E+11 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  2.0000000E+04  1.5304446E-01  1.6848541E+06  2.0000000E+04 -9.6149184E-04     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  8.0000000E+04  3.3071151E+00  9.6606438E+06  8.0000000E+04 -1.8132669E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
